#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace oakhallow {

class Animator;
class LosujSkinSkel;
class MySetColor;
class Node;
class Skeleton;

/// Everyone and everything that is drawn on bones.
enum class Figure {
    // The attackers.
    Archer,
    Knight,
    Spearman,
    Thief,
    LadderCarrier,
    MaceKnight,
    AxeKnight,
    BlackKnight,
    GreenDragon,
    RedDragon,
    Cannon,
    Catapult,
    WarWagon,
    // The castle's people.
    Swordsman,
    Bowman,
    Champion,
    Builder,
    BarracksKeeper,
    Wizard,
    FrozenGiant,
    King,
    Princess,  ///< Has the skins of all princesses and of the prince.
};

/// What `addFigure` made.
///
/// Every figure's animator knows the states "Idle", "Walk", "Run", "Atak", "FlyRot" and "HitGround". People also know
/// "Climb", "Fall", "Scared", "Dance1", "Dance2", "Happy1", "Happy2", "Brawo" and "SpadaZNieba".
/// - The bools "Walk", "Run", "Climb", "Fall", "Scared" and "Atak" hold their state; "Atak" repeats while it is set.
///   Played directly, "Atak" runs once and returns to "Idle".
/// - The floats "WalkSpeed" and "RunSpeed" (both 1) are the pace of the legs.
/// - The event "Fire" is the moment of the blow, shot, spell or breath, "Step" a footfall and "Land" the end of
///   "SpadaZNieba". People change their face with their state.
struct FigureParts {
    Node& node;  ///< Carries the skeleton, the animator and the colour control.
    Skeleton& skeleton;
    Animator& animator;
    MySetColor& colour;
    Node& aim;        ///< Its local angle turns the bow, barrel or head; 0 points straight ahead.
    Node& muzzle;     ///< Where shots start; turns with `aim`.
    Node& muzzleTip;  ///< A point further along the line of fire.
};

/// Adds a child that shows the figure facing left, its feet (a dragon's belly) at the parent's origin.
FigureParts addFigure(Node& parent, Figure figure);

/// Adds a node that moves with the far end of a person's weapon, such as the orb on the wizard's staff.
Node& addWeaponTip(const FigureParts& parts);

/// Width and height of the figure's body in world units, without weapons, plumes and wings.
Vec2 figureSize(Figure figure);

/// Seconds that one "Atak" of the figure takes.
float attackSeconds(Figure figure);

/// Gives `root` a look control for a figure below it. A princess picks a new look whenever she is switched on.
LosujSkinSkel& addLooks(Node& root, const FigureParts& parts, Figure figure);

/// The name of the skin that the figure starts in.
std::string skinOf(Figure figure);

/// The figure's tumbling corpse or wreck, with its origin at the middle of the body. It despawns on a timer.
Ref<Node> corpse(Figure figure);

/// A template that shows the figure standing idle, for icon views.
Ref<Node> figureIcon(Figure figure);

/// Adds the guide at canvas size (about 620 units tall, origin at his feet, facing right). His skeleton plays
/// "Idle_Tutorial_On", "Idle_Tutorial" and "Idle_Tutorial_Off", which slide in from the left, talk and slide out, and
/// "Idle_Tutorial_On2" and "Idle_Trzyma", in which he holds something out to his right.
Skeleton& addGuide(Node& parent);

}  // namespace oakhallow
