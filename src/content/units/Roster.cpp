#include "content/units/Roster.h"

#include "behaviour/KieszenNaSkarb.h"
#include "combat/Life_.h"
#include "content/combat/Weapons.h"
#include "content/units/AttackerTrees.h"
#include "content/units/Ladders.h"
#include "content/units/Wagon.h"
#include "enemies/DifficultyController.h"
#include "enemies/SetParametryFromDetailsEnemy.h"
#include "enemies/UstalanieFalWrogaProced.h"
#include "platform/ai/BehaviourTree.h"
#include "platform/ai/PointGraph.h"
#include "shared/Layers.h"

namespace oakhallow {
namespace {

using Name = EnemyDetails::NameEnum;

struct Kind;
/// Gives a walker its weapon and its tree. Returns the node that takes the damage value.
using Trade = Node& (*)(Walker& walker, const Kind& kind);

struct Kind {
    Name name;
    Figure figure;
    Trade trade;
    int life;
    int damage;
    int cost;       ///< Of a wave's budget.
    int most;       ///< In one group.
    int atFirst;    ///< In one group of a level that brings a new kind.
    float spacing;  ///< Seconds between two of a group.
    int coins;
    float speed;
    float reach;      ///< Of its blow, or of its sight if it shoots.
    float pause = 0;  ///< Seconds of rest between two shots.
};

Node& footSoldier(Walker& walker, const Kind& kind) {
    addClimbing(walker);
    walker.tree.root = footSoldierTree(walker, kind.reach);
    return addBlow(walker, Team::Attackers, kind.reach);
}

Node& ladderBearer(Walker& walker, const Kind& kind) {
    addCarriedLadder(walker);
    return footSoldier(walker, kind);
}

Node& ladderPlanter(Walker& walker, const Kind& kind) {
    addClimbing(walker);
    walker.root.add<Seeker>();
    walker.tree.root = ladderCarrierTree(walker, kind.reach);
    return addBlow(walker, Team::Attackers, kind.reach);
}

Node& thief(Walker& walker, const Kind& kind) {
    walker.root.add<KieszenNaSkarb>().KontForSkarb = walker.container.addChild("Loot", {0.05f, 0.4f});
    walker.tree.root = thiefTree(walker, kind.reach);
    return addBlow(walker, Team::Attackers, kind.reach);
}

Node& wagon(Walker& walker, const Kind& kind) {
    addWagonParts(walker, enemyKind(Name::Rycerz)->Prefab, kind.reach);
    walker.tree.root = wagonTree(walker, kind.reach);
    return addBlow(walker, Team::Attackers, kind.reach);
}

template <Shot shot, Behaviour (*tree)(const Actor&, float, float)>
Node& shooter(Walker& walker, const Kind& kind) {
    walker.tree.root = tree(walker, kind.pause, flightOf(shot).arcHeight);
    const FigureParts& figure = walker.figure;
    return addLauncher(figure.muzzle, figure.muzzleTip, figure.animator, walker.tree, {.shot = shot});
}

constexpr Trade archer = shooter<Shot::EnemyArrow, archerTree>;
constexpr Trade catapult = shooter<Shot::CatapultStone, siegeEngineTree>;
constexpr Trade cannon = shooter<Shot::EnemyCannonBall, siegeEngineTree>;
constexpr Trade hoveringDragon = shooter<Shot::Fireball, hoveringDragonTree>;

/// With each fireball comes a short breath that sets fire to whatever stands near.
Node& swoopingDragon(Walker& walker, const Kind& kind) {
    const FigureParts& figure = walker.figure;
    addLauncher(figure.muzzle.addChild("Breath"), figure.muzzleTip, figure.animator, walker.tree,
                {.shot = Shot::DragonFlame});
    return shooter<Shot::Fireball, swoopingDragonTree>(walker, kind);
}

// In the order in which they join: the first two in stage 1, the third in stage 2, the fourth in stage 4, then one
// every four stages. The 1st, 4th, 7th, 10th and 13th also make up the last group of every wave. A cheap kind takes
// whatever budget the others leave once they are at their most, so its cost sets the size of the late hordes.
// A later world adds the same few points to every blow, which multiplies the bite of a crowd that hits for 1, so
// thieves, spearmen and archers hit for 2 or 3 and come thinner, and the breakers hit low enough for a rush to be held.
// clang-format off
constexpr Kind kinds[] = {
    // name            figure                 trade           life damage cost most first spacing coins speed  reach pause
    {Name::Rycerz,     Figure::Knight,        footSoldier,      6,   1,    7,  40,  5,    0.7f,   1,    0.7f,  0.45f},
    {Name::RycerzMini, Figure::Thief,         thief,            3,   2,   11,  40,  4,    0.6f,   1,    1.3f,  0.4f},
    {Name::Wlucznik,   Figure::Spearman,      footSoldier,      8,   3,    8,  30,  3,    0.8f,   2,    0.65f, 0.8f},
    {Name::Lucznik,    Figure::Archer,        archer,           5,   2,    9,   8,  3,    1.1f,   2,    0.7f,  4.0f, 1.8f},
    {Name::Drabiniarz, Figure::LadderCarrier, ladderPlanter,   16,   2,    8,   4,  2,    2.0f,   3,    0.9f,  0.45f},
    {Name::Katapulta1, Figure::Catapult,      catapult,        18,   5,   14,   5,  1,    5.0f,   6,    0.5f,  5.0f, 3.0f},
    {Name::RycBig,     Figure::MaceKnight,    footSoldier,     38,   5,   20,  16,  3,    1.5f,   4,    0.55f, 0.6f},
    {Name::Smok1,      Figure::GreenDragon,   hoveringDragon,  18,   3,   16,   8,  2,    1.8f,   5,    1.0f,  4.5f, 2.0f},
    {Name::Armata1,    Figure::Cannon,        cannon,          30,   9,   20,   3,  1,    5.0f,   8,    0.5f,  4.5f, 3.0f},
    {Name::RycBig2,    Figure::AxeKnight,     ladderBearer,    56,   5,   22,  10,  3,    2.0f,   6,    0.6f,  0.6f},
    {Name::Machina1,   Figure::WarWagon,      wagon,           64,   8,   50,   2,  1,    7.0f,  12,    0.7f,  1.2f},
    {Name::Smok2,      Figure::RedDragon,     swoopingDragon,  44,   6,   50,   2,  1,    4.0f,  12,    1.3f,  4.0f, 1.5f},
    {Name::RycBig3,    Figure::BlackKnight,   footSoldier,     80,   6,   60,   8,  1,    3.5f,  10,    0.5f,  0.7f},
};
// clang-format on

/// A stage's budget; each of its three waves may spend half. There is a curve for every ten stages, which starts
/// where the one before ended. The first is gentle, while the player has wooden walls and little else, and the last
/// two rise fastest, so that the end of a world presses most.
DifficultyController budgetCurve{
    .difficultyCurves = {Curve{{0, 3}, {1, 12}}, Curve{{0, 0}, {1, 14}}, Curve{{0, 0}, {1, 15}}, Curve{{0, 0}, {1, 20}},
                         Curve{{0, 0}, {1, 24}}},
    .Mnoznik = 12,
    .CoIleLeweli = 10};

Role roleOf(const Kind& kind) {
    if (kind.trade == wagon) return Role::Vehicle;
    return kind.trade == hoveringDragon || kind.trade == swoopingDragon ? Role::Flyer : Role::Attacker;
}

Ref<Node> unitTemplate(const Kind& kind, const EnemyDetails& details) {
    return makeTemplate(toString(kind.name), [&](Node& root) {
        Walker walker = addWalker(root, {.figure = kind.figure,
                                         .role = roleOf(kind),
                                         .life = kind.life,
                                         .walkSpeed = kind.speed,
                                         .runSpeed = kind.speed,
                                         .sight = kind.reach,
                                         .coins = kind.coins});
        Node& weapon = kind.trade(walker, kind);
        auto& scaling = root.add<SetParametryFromDetailsEnemy>();
        scaling.enemyDetails = &details;
        scaling.LifeSkr = walker.life;
        scaling.ObjWithISetDamage = {weapon};
    });
}

}  // namespace

EnemyDetails* enemyKind(Name name) {
    static std::array<EnemyDetails, EnemyDetails::kindCount> all;
    EnemyDetails& details = all.at(static_cast<std::size_t>(name));
    if (details.Prefab) return &details;

    const Kind& kind = *std::ranges::find(kinds, name, &Kind::name);
    const bool flies = roleOf(kind) == Role::Flyer;
    details = {.Name = name,
               .Rodzaj = flies ? EnemyDetails::EnemyType::Latajacy : EnemyDetails::EnemyType::Piechota,
               .Prefab = unitTemplate(kind, details),
               .Life = kind.life,
               .LifeDlaTrudnosci = kind.cost,
               .MaxLiczbaWFali = kind.most,
               .MaxLiczbaNaPierwszyRaz = kind.atFirst,
               .Damage = kind.damage,
               .PrzerwaMiedzySpamowaniem = kind.spacing,
               .Ikonka = figureIcon(kind.figure)};
    return &details;
}

BiliotekaWrogow* enemyRoster() {
    static BiliotekaWrogow roster;
    if (roster.AllEnemys.empty()) {
        for (const Kind& kind : kinds) roster.AllEnemys.push_back(enemyKind(kind.name));
    }
    return &roster;
}

EnemyWavePack* wavePlan() {
    static EnemyWavePack plan;
    return &plan;
}

UstalanieFalWrogaProced* wavePlanner() {
    static UstalanieFalWrogaProced planner{
        .BiliotekaWrogowSkr = enemyRoster(), .KrzywaTrudnosci = &budgetCurve, .EnemyWavePackSkr = wavePlan()};
    return &planner;
}

}  // namespace oakhallow
