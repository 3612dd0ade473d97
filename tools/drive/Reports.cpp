/*
 * Builds the driver's JSON snapshots of the running game, afresh at each call. reportInterface()
 * lists what is on the canvas, while reportState() puts together the game's state, the record, the
 * site, the enemies and some runtime counts. Points of the world pass through onScreen() to become
 * pixels from the top left. The grid's strings and the steered block's cells both count from the
 * top left cell, so a block's column and row can be looked up directly in the grid.
 */
#include "drive/Reports.h"

#include "castle/Box.h"
#include "castle/Klocek.h"
#include "castle/Sterowanie.h"
#include "castle/World.h"
#include "combat/Life_.h"
#include "data/DataCr.h"
#include "data/PlayerDataJson.h"
#include "data/StoreItem.h"
#include "enemies/SetParametryFromDetailsEnemy.h"
#include "flow/GameMenager.h"
#include "platform/canvas/Reach.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

using nlohmann::json;

// The order of the tests matters: RealGround wins whatever the other flags say, and WewnetrzneTlo
// counts only for a cell that is zajety.
char symbolOf(const TileInfo& cell) {
    if (cell.RealGround) return '=';
    if (!cell.zajety) return '.';
    return cell.WewnetrzneTlo ? 'o' : '#';
}

// Walks gridList backwards, so its last row becomes the first string, the same row that
// topLeftCell() starts from.
json gridRows(const World& world) {
    json rows = json::array();
    for (auto row = world.gridList.rbegin(); row != world.gridList.rend(); ++row) {
        std::string symbols;
        for (const Ref<TileInfo>& cell : *row) symbols += symbolOf(*cell);
        rows.push_back(symbols);
    }
    return rows;
}

// Needs a grid with at least one row and one cell in it.
Vec2 topLeftCell(const World& world) { return world.gridList.back().front()->PozNaGridzie; }

json cellOnScreen(const World& world) {
    const Vec2 centre = onScreen(topLeftCell(world));
    // Measured between two points one cell apart, so the size follows the camera's zoom.
    const float size = onScreen(topLeftCell(world) + Vec2{world.CelSize, 0}).x - centre.x;
    return {{"x", centre.x}, {"y", centre.y}, {"size", size}};
}

json steeredBlock(const World& world) {
    const Ref<Sterowanie> control = Sterowanie::instance;
    if (!control || !control->isSteering()) return nullptr;
    json cells = json::array();
    for (const Ref<Box>& box : control->Target->livingBoxes()) {
        // World y grows upwards but rows count downwards, hence the minus sign below. With cells
        // of size 2 and the top left one at (-10, 20), a box at (-4, 16) has the offset (3, -2)
        // and is reported as [3, 2]. A box above the grid gets a negative row.
        const Vec2 offset = (gridKey(box->node().position()) - topLeftCell(world)) / world.CelSize;
        cells.push_back({roundToInt(offset.x), roundToInt(-offset.y)});
    }
    const StoreItem* item = control->StoreItemTargetu;
    return {{"item", item ? toString(item->itemName) : control->Target->node().name}, {"cells", cells}};
}

json enemies() {
    json list = json::array();
    for (const Ref<Node>& enemy : helper().EnemyTargets) {
        if (!enemy) continue;
        const auto setUp = enemy->getInChildren<SetParametryFromDetailsEnemy>();
        const auto life = enemy->getInChildren<Life_>();
        const Vec2 position = onScreen(enemy->position());
        // An enemy without details goes by its node's name, and one without a Life_ counts as
        // having 0 life.
        list.push_back({{"kind", setUp && setUp->enemyDetails ? toString(setUp->enemyDetails->Name) : enemy->name},
                        {"life", life ? life->Life() : 0},
                        {"x", position.x},
                        {"y", position.y}});
    }
    return list;
}

}  // namespace

Vec2 onScreen(Vec2 worldPosition) {
    const Vec2 point = helper().WorldCamera()->worldToScreen(worldPosition);
    // The camera's y is turned over: on a screen 1080 high, a point at 1000 is reported at 80.
    return {point.x, screenSize().y - point.y};
}

json reportInterface() {
    json buttons = json::array();
    for (const ReachableButton& button : reachableButtons()) {
        buttons.push_back({{"name", button.name},
                           {"label", button.label},
                           {"x", roundToInt(button.x)},
                           {"y", roundToInt(button.y)},
                           {"w", roundToInt(button.width)},
                           {"h", roundToInt(button.height)}});
    }
    json labels = json::array();
    for (const VisibleLabel& label : visibleLabels()) {
        // Widened to double before rounding, so that a size prints with one decimal, such as 23.4,
        // and not with a float's stray digits.
        labels.push_back({{"text", label.text},
                          {"x", roundToInt(label.x)},
                          {"y", roundToInt(label.y)},
                          {"w", roundToInt(label.width)},
                          {"h", roundToInt(label.height)},
                          {"size", std::round(double{label.size} * 10) / 10}});
    }
    json texts = json::array();
    for (const json& label : labels) texts.push_back(label["text"]);
    return {{"buttons", buttons}, {"texts", texts}, {"labels", labels}};
}

json reportState() {
    // Between two scenes there is no game manager, record or site.
    const Ref<GameMenager> game = GameMenager::instance;
    const Ref<World> world = World::instance;
    const RuntimeCounts counts = runtimeCounts();
    // Without a world the grid is an empty array, but the cell and the block are null. The record
    // is parsed again so that it nests as JSON and not as one quoted string.
    return {{"state", toString(game ? game->MyGameState() : GameState::Default)},
            {"paused", game && game->PauzaWGrze},
            {"timeScale", Time::scale()},
            {"record", DataCr::instance ? json::parse(toJson(playerData())) : json()},
            {"grid", world ? gridRows(*world) : json::array()},
            {"cell", world ? cellOnScreen(*world) : json()},
            {"block", world ? steeredBlock(*world) : json()},
            {"enemies", enemies()},
            {"nodes", counts.nodes},
            {"routines", counts.routines},
            {"tweens", counts.tweens}};
}

}  // namespace oakhallow
