#pragma once

#include "behaviour/TaskSupport.h"

/// The tasks that look around and choose a target. Rays run along the x axes of their pivots.
namespace oakhallow {

/// Runs until a ray meets a foe, then stores the nearest one met as the target and succeeds.
struct CzyWidzeWroga {
    std::vector<Ref<Node>> Pivots;
    Shared_LayerMask_Var CoWidzi;     ///< What the rays hit.
    Shared_LayerMask_Var MaskaWroga;  ///< Which of that is a foe.
    SharedNode Target = vars::Target;
    float JakDalekoWidze = 5;                    ///< The rays' length.
    std::vector<Ref<Node>> ObiektyKtoreWidze{};  ///< The foes met in this tick.

    Status tick(BehaviourTree& tree);
};

/// Tests for a foe ahead, with a choice of answers. It runs in every case that no flag covers.
struct RayCast {
    std::vector<Ref<Node>> Pivots;
    Shared_LayerMask_Var WarstwaWrogow;  ///< What is a foe.
    Shared_LayerMask_Var CoWidzi;        ///< What the rays hit.
    float JakDalekoWidze = 5;            ///< The rays' length.
    bool JesliWidzeSukces = true;        ///< Succeed on seeing a foe.
    bool JesliWidzeFaile = false;        ///< Fail on seeing a foe.
    bool JesliNieWidzeFaile = false;     ///< Fail on seeing none.
    std::vector<bool> CzyWidze{};        ///< For each pivot: it saw a foe, and its ray has not missed since.

    void wake(BehaviourTree&) { CzyWidze.assign(Pivots.size(), false); }
    Status tick(BehaviourTree& tree);
};

/// Searches at intervals for the nearest unit in range and in sight, and stores it as the target.
struct FindEnemy {
    bool ZwrocFalseJesliNicNieMa = false;  ///< Fail after one fruitless search, instead of trying again.
    bool SzukajPlayerTargets = false;      ///< Look for the player's units instead of the attackers.
    SharedNode Oko = vars::Oko;
    SharedNode Target = vars::Target;
    Shared_LayerMask_Var ToCoWidze;    ///< What stops the sight.
    Shared_LayerMask_Var MaskaWrogow;  ///< Which of that is a foe.
    Shared<float> JakDalekoWidzi = vars::JakDalekoWidzi;
    Shared<float> CoIleSzukac = 1.f;  ///< Seconds before each search.
    float CoIleSzkuacT = 0;

    void start(BehaviourTree& tree) { CoIleSzkuacT = tree[CoIleSzukac]; }
    Status tick(BehaviourTree& tree);
};

/// After a moment, stores a random box in range as the target; failing that, a border cell at about that range ahead.
/// It runs for ever when there is neither.
struct FindKlockiToShoot {
    SharedNode Oko = vars::Oko;
    SharedNode Target = vars::Target;
    Shared<float> JakDalekoWidze = vars::JakDalekoWidzi;
    Shared<int> Kierunek = vars::Kierunek;
    float CoIleSzukac = 1;  ///< Seconds before it chooses.
    float CoIleSzkuacT = 0;
    std::vector<Ref<Node>> BoxyWZasiehu{};  ///< The candidates, gathered at the start.

    void start(BehaviourTree& tree);
    Status tick(BehaviourTree& tree);
};

/// Succeeds while the target is in range and in sight, and fails otherwise.
struct CzyTargetNadalWidoczny {
    SharedNode Oko = vars::Oko;
    SharedNode Target = vars::Target;
    Shared_LayerMask_Var ToCoWidze;  ///< What stops the sight.
    Shared<float> JakDalekoWidzi = vars::JakDalekoWidzi;

    Status tick(BehaviourTree& tree);
};

/// Pockets the treasure and succeeds if the first pivot's ray meets it; fails otherwise.
struct CzyDotykamSkarbu {
    std::vector<Ref<Node>> Pivots;
    Shared_LayerMask_Var WarstwaSkarbu;  ///< What is treasure.
    float JakDalekoWidze = 0.2f;

    Status tick(BehaviourTree& tree);
};

/// Stores one of the castle's attackable targets, at random, as the target.
struct WybierzTarget {
    SharedNode Target = vars::Target;

    Status tick(BehaviourTree& tree);
};

/// Stores one of the level's exits, at random, as the target.
struct WbierzTargetExit {
    SharedNode Target = vars::Target;

    Status tick(BehaviourTree& tree);
};

}  // namespace oakhallow
