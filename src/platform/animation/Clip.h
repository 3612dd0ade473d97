#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace oakhallow {

/// What a track changes. Moves and turns are added to the rest pose; scales multiply it. A bone moves in the pixels of
/// its drawing, a node in its parent's units; y is up.
enum class Channel {
    X,
    Y,
    Angle,
    ScaleX,
    ScaleY,
    Scale,
    Shown,  ///< 1 or 0, without blending. Hides a bone's slots, or switches a node on and off.
};

/// One value at one moment. Moments are fractions of the clip's length, so a clip can be retimed by one number.
struct Key {
    float at = 0;
    float value = 0;
};

/// How a track moves from one key to the next.
enum class Blend { Smooth, Linear };

/// The keys of one channel of one bone or node, in order of time.
struct Track {
    std::string target;  ///< A bone of the animator's skeleton; without a skeleton, a node below it ("" is its own).
    Channel channel = Channel::Angle;
    std::vector<Key> keys;
    Blend blend = Blend::Smooth;

    float valueAt(float fraction) const;
};

/// How far a bone or a node is from its rest pose.
struct Pose {
    Vec2 offset{0, 0};
    float angle = 0;
    Vec2 scale{1, 1};
    float shown = 1;

    /// Mixes in a share of a track's value. Whatever share is left over stays at rest.
    void add(Channel channel, float value, float weight);
    bool isShown() const { return shown >= 0.5f; }
};

/// A named moment of a clip, announced to the animator's listeners whenever play passes it.
struct ClipEvent {
    float at = 0;
    std::string name;
};

/// One animation. In an `AnimationSet` it is also a state of the same name.
struct Clip {
    std::string name;
    float seconds = 1;
    bool loop = false;
    std::string next = {};            ///< The state that follows a clip that does not loop; none holds the last pose.
    std::string speedParameter = {};  ///< A float parameter that multiplies the pace.
    std::vector<Track> tracks = {};
    std::vector<ClipEvent> events = {};
};

/// Leaves a state as soon as a bool parameter has a value.
struct Transition {
    std::string from;
    std::string to;
    std::string parameter;
    bool value = true;
    float fadeSeconds = 0.1f;
};

/// The states of an animator and the ways between them. Lives for the whole process; the first clip is the start.
struct AnimationSet {
    std::vector<Clip> clips;
    std::vector<Transition> transitions = {};

    const Clip* find(std::string_view name) const;
};

/// Keys that go from `from` to `to` and back, `times` times in one clip.
std::vector<Key> swing(float from, float to, int times = 1);
/// Keys that keep one value.
std::vector<Key> hold(float value);

}  // namespace oakhallow
