#pragma once

#include "platform/animation/Clip.h"

/// How each kind of figure moves. Figures face left, so a positive angle tips a head or a weapon forwards and swings a
/// hanging limb backwards.
namespace oakhallow::clips {

// People, by how they attack.
const AnimationSet& slasher();
const AnimationSet& smasher();
const AnimationSet& thruster();
const AnimationSet& shooter();
const AnimationSet& caster();

const AnimationSet& dragon();
const AnimationSet& cannon();
const AnimationSet& catapult();
const AnimationSet& wagon();
const AnimationSet& guide();

/// How long a corpse lies before it has shrunk away.
inline constexpr float lingerSeconds = 2.8f;

/// The clip, head over heels.
Clip tumbling(Clip clip);
/// The clip, then its last pose until the figure shrinks away.
Clip lingering(Clip fall);

/// Joins clips with the transitions that let each bool hold the state of its name. Earlier bools win.
AnimationSet heldByBools(std::vector<Clip> clips);

}  // namespace oakhallow::clips
