/*
 * Stages an oversized battle in the real game scene and keeps topping up its units. The
 * constructor registers the enlarged scene before skipToStage loads it, starts a level, silences
 * the level's own spawning, builds the keep and then steps until the armies have met. From then on
 * the caller drives everything through step(). Walls, roof guns, king and recruits are all placed
 * from the same `edge` and `roof`, so a change to the grid moves them together.
 */
#include "bench/Siege.h"

#include "castle/SpamerKlockow.h"
#include "castle/Sterowanie.h"
#include "castle/World.h"
#include "combat/Life_.h"
#include "content/castle/Blocks.h"
#include "content/combat/CombatBlocks.h"
#include "content/scenes/GameScene.h"
#include "content/units/Fighters.h"
#include "content/units/Roster.h"
#include "data/DataCr.h"
#include "drive/Campaign.h"
#include "drive/Session.h"
#include "enemies/SpamerWrogow.h"
#include "flow/GameMenager.h"
#include "shared/Layers.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

using enum ItemsName;

constexpr int gameScene = 1;
constexpr int stage = 3;
// 300 boxes in 25 columns give 12 rows; the division drops a remainder, so the number of boxes
// should stay a multiple of this. Being odd, it puts a column at x = 0 and the outermost ones 12
// cells to either side.
constexpr int columns = 25;
constexpr int rows = Siege::boxes / columns;
constexpr float edge = (columns - 1) * Site::cell / 2;  ///< The centre of the outermost column.
constexpr float roof = (rows + 1) * Site::cell;         ///< The centre of the row above the keep.
constexpr int unbreakable = 1'000'000;
constexpr int unitsPerDefender = 10;
constexpr int closingInSeconds = 20;

void buildSceneWithLargeSite(Node& root) {
    buildGameScene(root);
    const World& site = *root.getAllInChildren<World>(true).at(0);
    site.StartPoz->setPosition({-edge - Site::cell, Site::groundRowY});
    site.EndPoz->setPosition({edge + 2 * Site::cell, roof + 3 * Site::cell});
    site.SpamerKlockowTrans->PozToSpam->setPosition({0, roof + 5 * Site::cell});  // The camera keeps it in view.
}

/// Starts a level in which no block is dealt and no wave comes, and clears its site of all but the king.
void startEmptyLevel(Session& session) {
    session.press("start");
    if (!session.waitUntil(20, [] { return Sterowanie::instance->isSteering(); })) {
        throw std::runtime_error("the level did not start");
    }
    SpamerWrogow::instance->stopRoutines();
    SpamerKlockow::instance->stopRoutines();
    SpamerKlockow::instance->setEnabled(false);
    Sterowanie::instance->ZakonczSpamowanie();

    const Ref<Node> king = helper().KrolWGrze.at(0);
    const Ref<Node> level = GameMenager::instance->Smietnik;
    // Taken out of the level's node while its children are destroyed, so that the king survives
    // the clearing.
    king->setParent(nullptr);
    destroyChildren(level);
    king->setParent(level);
    // The king stays inactive while the grid is reset and a frame passes, and returns only once he
    // stands on the roof.
    king->setActive(false);
    World::instance->ResetGrid();
    session.step();
    king->setPosition({0, roof});
    king->setActive(true);
    king->get<Life_>()->SetLife(unbreakable);
}

void place(Ref<Node> block, Vec2 position, float rotation = 0) {
    Klocek& placed = *instantiate(block, position, rotation, GameMenager::instance->Smietnik)->get<Klocek>();
    // Set before Osadz(), so that it already holds when the block is seated.
    placed.NieSprawdzajCzyPoleZamkniete = true;
    placed.Osadz();
}

/// Every other row of the outer walls holds a defence; `side` is -1 or +1.
void placeOuterBox(int row, float side) {
    const Vec2 position{side * edge, static_cast<float>(row) * Site::cell};
    // Odd rows get a plain box. Row 2 gets CastleDefence2 and rows 4 to 12 CastleDefence1, turned
    // by 180 degrees on the left wall.
    if (row % 2 == 1) return place(singleBox(), position);
    place(defenceBlock(row == 2 ? CastleDefence2 : CastleDefence1), position, side < 0 ? 180 : 0);
}

void sendAttacker(int number, float side) {
    const auto& kinds = enemyRoster()->AllEnemys;
    // As in a wave, every third is of the common troops.
    const int kind = number % 3 == 0 ? 0 : number % countOf(kinds);
    const EnemyDetails& details = *kinds[static_cast<std::size_t>(kind)];
    SpamerWrogow& spawner = *SpamerWrogow::instance;
    const bool flies = details.Rodzaj == EnemyDetails::EnemyType::Latajacy;
    // Index 1 serves the left side and index 0 the right; flying troops have gates of their own.
    const Vec2 gate = (flies ? spawner.SpamPozSrodekLAndR : spawner.SpamPozLAndR)[side < 0 ? 0 : 1]->position();
    spawner.SpamujWroga(details.Prefab, gate.x, gate.y);
}

void sendDefender(int number, float side) {
    const Ref<Pool> pool = Pool::named("P");
    // Numbers 0, 3, 6 and so on stand just outside the wall with ordinary life, Units1 and Units3
    // in turn. The others go on the roof, 3 to 6 cells in from the edge: number 1 stands 4 cells
    // in, number 7 stands 6.
    if (number % 3 == 0) {
        pool->spawn(fighter(number % 2 == 0 ? Units1 : Units3), {side * (edge + 1), Site::cell});
    } else {
        const float x = edge - Site::cell * static_cast<float>(3 + number % 4);
        pool->spawn(fighter(Units2), {side * x, roof})->get<Life_>()->SetLife(unbreakable);
    }
}

}  // namespace

void skipToStage(Session& session, int stage) {
    playerData().Stage = stage;
    DataCr::instance->SaveZmienne();
    loadScene(gameScene);
    session.wait(1);
    if (!returnToMap(session)) throw std::runtime_error("the map did not open");
}

Siege::Siege(Session& session, int units) : session_(session), units_(units) {
    // Must come before skipToStage, which loads this scene.
    registerScene(gameScene, buildSceneWithLargeSite);
    skipToStage(session, stage);
    startEmptyLevel(session);
    buildCastle();
    // step() adds at most one unit, so 400 units need at least 400 frames to arrive. Spending them
    // here keeps the filling of the field out of the caller's timing.
    for (int frame = 0; frame < closingInSeconds * Time::framesPerSecond; ++frame) step();
}

void Siege::step() {
    // Several deaths in one frame are made good one by one over the next frames.
    if (countOf(helper().EnemyTargets) + countOf(helper().PlayerTargets) < units_) recruit();
    session_.step();
}

void Siege::buildCastle() {
    for (int row = 1; row <= rows; ++row) {
        // The inner 23 columns only, as placeOuterBox fills the first and last. Column 1 lands 11
        // cells left of the middle.
        for (int column = 1; column < columns - 1; ++column) {
            place(singleBox(), Vec2(column, row) * Site::cell - Vec2{edge, 0});
        }
        for (const float side : {-1.f, 1.f}) placeOuterBox(row, side);
    }
    for (const float side : {-1.f, 1.f}) {
        place(defenceBlock(Armata1), {side * edge, roof});
        place(defenceBlock(Wieza1), {side * (edge - 1), roof});
    }
    session_.wait(0.5);
    // Reaches the boxes that World lists by now, hence the wait before it.
    for (const Ref<Box>& box : World::instance->BoxeLista) box->node().get<Life_>()->SetLife(unbreakable);
}

void Siege::recruit() {
    const float side = recruits_ % 2 == 0 ? -1 : 1;
    // Recruits come in pairs that share a number, one for each side: recruits 6 and 7 are both
    // number 3, left and then right.
    const int number = recruits_++ / 2;
    // Defenders take precedence until they make up a tenth, 20 of 200, so a fallen one is replaced
    // before any attacker.
    if (countOf(helper().PlayerTargets) < units_ / unitsPerDefender) {
        sendDefender(number, side);
    } else {
        sendAttacker(number, side);
    }
}

}  // namespace oakhallow
