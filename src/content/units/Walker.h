#pragma once

#include "content/characters/Characters.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

class BehaviourTree;
class Body;
class Collider;
class Life_;
class Rycerz;

/// How far a walker's origin is above its feet: standing on a floor, it is at the centre of a cell.
inline constexpr float hipHeight = 0.25f;

/// What a unit is in the battle. It decides its side, its layer and the live lists that it joins.
enum class Role {
    Attacker,  ///< Walks or rolls; dies of age in the end.
    Flyer,     ///< An attacker without weight.
    Vehicle,   ///< An attacker that can tip over.
    Soldier,   ///< Fights for the castle.
    Resident,  ///< Lives in the castle; attackers strike and shoot at it.
    Monarch,   ///< A resident that the attackers march on. The level is lost without one.
};

struct WalkerDesign {
    Figure figure{};
    Role role = Role::Resident;
    int life = 5;
    float walkSpeed = 0.5f;  ///< Units a second.
    float runSpeed = 1;
    float sight = 4;  ///< How far it looks for foes.
    int coins = 0;    ///< What the player gets for its death.
};

/// A figure that a behaviour tree turns and animates.
struct Actor {
    Node& root;
    Node& container;  ///< Turns with the facing. Everything in it is laid out facing left.
    Node& eye;        ///< In the container, at the root's height; its x axis points ahead.
    FigureParts figure;
    BehaviourTree& tree;  ///< Give it a root from Trees.h.
    Figure kind;
};

/// An actor with a body and a life.
struct Walker : Actor {
    Role role;
    Body& body;
    Collider& collider;
    Life_& life;
    Rycerz& unit;
};

/// Adds a container, a figure and an empty tree to `root`: enough for a crew that is mounted on a block.
/// The figure's feet are `hipHeight` below the root.
Actor addActor(Node& root, Figure figure, float sight);

/// Makes `root` a living unit: an actor with a body, a collider, hit points, a health bar, status effects, sounds and a
/// corpse, entered in the live lists of its role. Its tree stops when the level ends.
Walker addWalker(Node& root, const WalkerDesign& design);

/// Adds a point to the actor's container, so far `ahead` of the root and `above` it, whose x axis points ahead.
Node& addPivot(const Actor& actor, const std::string& name, float ahead, float above = 0);

/// How many rows of cells the figure's body takes up: 1 or 2.
int rowsOf(Figure figure);

/// Gives the actor a blow that lands up to `reach` ahead of its root, in every row that it takes up.
/// Returns the node that takes the damage value.
Node& addBlow(const Actor& actor, int team, float reach, int damage = 1);

}  // namespace oakhallow
