#pragma once

#include "combat/Damage.h"

namespace oakhallow {

class Animator;
class BehaviourTree;
class Life_;
class MySetColor;
class Rycerz;
struct GameScene;

struct Hittable {
    int team = 0;
    int life = 1;
    float barHeight = 0.5f;  ///< Of the health bar above the root; 0 shows no bar.
    int coins = 0;           ///< Paid to the player for the kill.
    Ref<Node> corpse = {};   ///< Spawned at the root, or none.
    bool machine = false;    ///< Sounds and splinters like wood, and is not burnt, tarred or frozen.
};

struct HittableParts {
    Life_& life;
    Rycerz& unit;
};

/// Makes `root` a unit: hit points, health bar, hurt and death effects, status effects and a holder for stuck arrows.
/// Its collider belongs on `root` too. Status effects use a `ParametryBh` that is already there.
HittableParts addHittable(Node& root, MySetColor* colour, const Hittable& hittable);

struct Melee {
    int team = 0;
    float reach = 0.5f;   ///< How far to the left of the parent's origin the blow lands.
    float height = 0.4f;  ///< Of the struck area, which is centred on the parent's origin.
    int damage = 1;
    Vec2 knockback{1.5f, 2.f};
    DamageKind kind = DamageKind::Pocisk;
};

/// Adds a blow, struck at each "Fire" of the animator, under the container that turns with the unit.
/// Returns the node that takes the damage value.
Node& addMelee(Node& container, Animator& animator, const Melee& melee);

/// Everything that is shot or thrown.
enum class Shot {
    // The attackers'. All fly to the tree's target.
    EnemyArrow,
    EnemyCannonBall,
    CatapultStone,
    Fireball,
    // The castle's, flying to the tree's target.
    Arrow,
    CannonBall,
    HeavyBall,
    MudBall,
    // Flying along the line of fire.
    DragonFlame,  ///< The attackers'; reaches about 1.5 units.
    Flame,
    Bolt,
};

/// How high the shot arches and how fast it travels, for aiming a bone along its first step.
struct Flight {
    float arcHeight = 0;
    float speed = 0;
};
Flight flightOf(Shot shot);

Ref<Node> shotTemplate(Shot shot);

struct Launcher {
    Shot shot = Shot::Arrow;
    int damage = 1;
    float scatter = 0.1f;  ///< How far the aim point may miss the target on each axis.
};

/// Makes `muzzle` shoot towards `tip` at each "Fire" of the animator, with the shot's sound and smoke.
/// Returns the node that takes the damage value.
Node& addLauncher(Node& muzzle, Node& tip, Animator& animator, BehaviourTree& tree, const Launcher& launcher);

/// Adds the radial push that arrows use, and gives the helper asset the ice that frozen units wear.
void addCombat(GameScene& scene);

}  // namespace oakhallow
