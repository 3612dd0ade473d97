#pragma once

#include "content/units/Walker.h"
#include "platform/ai/Behaviour.h"

/// The behaviour trees of the castle's people. Use one as `walker.tree.root = strollerTree(walker);`.
/// A tree attacks by playing the figure's "Atak": bind the weapon to that animation's "Fire" event.
namespace oakhallow {

/// The king, a princess or a craftsman: idles, ambles without ever stepping off a ledge, and cowers before attackers.
/// He keeps within `range` of where he first stood.
Behaviour strollerTree(const Actor& actor, float range = 0.6f);

/// A fighter at arm's length: patrols, runs at any attacker on foot that he sees, and strikes within `reach`.
Behaviour guardTree(const Actor& actor, float reach);

/// A shooter that holds its ground: faces the nearest attacker in sight, stores it as "Target", raises the figure's aim
/// bone along an arc of `arcHeight` and shoots, resting `pause` seconds between shots. It needs no body.
Behaviour sentryTree(const Actor& actor, float pause, float arcHeight = 1);

/// The same for a window, which cannot turn: shoots only at attackers on the side that "Kierunek" names.
Behaviour windowTree(const Actor& actor, float pause, float arcHeight = 1);

/// The wizard: strolls, and every `pause` seconds while attackers are about plays "Atak".
Behaviour wizardTree(const Actor& actor, float pause);

}  // namespace oakhallow
