#pragma once

#include "castle/Sterowanie.h"
#include "castle/World.h"
#include "content/castle/Blocks.h"
#include "flow/GameMenager.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "shared/MyFunction.h"
#include "support/Play.h"

namespace oakhallow {

/// Plays on the castle's site. Castles are written as rows from the top, starting at `firstColumn` and standing on
/// the ground: `#` is a box, `o` a back wall and `.` a free cell.
class CastlePlay : public Play {
protected:
    using Rows = std::vector<std::string>;
    static constexpr int firstColumn = 3;

    static World& world() { return *World::instance; }
    static Sterowanie& control() { return *Sterowanie::instance; }
    static Vec2 centreOf(int column, int row) {
        return Vec2{Site::left, Site::groundRowY} + Vec2(column, row) * Site::cell;
    }
    static Box& boxAt(int column, int row) { return *world().cellAtIndex(column, row)->Box; }
    static void strike(Box& box, int damage = crushingDamage) {
        damageable(box.node())->TakeDamage({}, {0, 0}, damage, {0, 0}, DamageKind::Pocisk);
    }

    static Klocek& make(Ref<Node> block, Vec2 position) {
        return *instantiate(block, position, 0, GameMenager::instance->Smietnik)->get<Klocek>();
    }

    /// Puts up single wooden boxes, without looking for rooms.
    void build(const Rows& rows) {
        for (int row = 1; row <= countOf(rows); ++row) {
            int column = firstColumn;
            for (const char cell : rows[rows.size() - static_cast<std::size_t>(row)]) {
                if (cell == '#') make(singleBox(), centreOf(column, row)).StartNaScenie = true;
                ++column;
            }
        }
        wait(0.1f);
    }

    static Rows castle(int columns, int rows) {
        Rows picture;
        for (int row = rows; row >= 1; --row) {
            std::string& line = picture.emplace_back();
            for (int column = firstColumn; column < firstColumn + columns; ++column) {
                const TileInfo& cell = *world().cellAtIndex(column, row);
                line += cell.isWall() ? '#' : cell.zajety ? 'o' : '.';
            }
        }
        return picture;
    }

    /// Gives the player a block on the empty site, with no level running.
    Klocek& handOver(Ref<Node> block, Vec2 position) {
        GameMenager::instance->UsunZespKarte();
        Klocek& made = make(block, position);
        control().SterujKlockiem(made.node(), nullptr);
        wait(0.1f);
        return made;
    }

    void touch(const std::string& command, Vec2 worldPoint) {
        const Vec2 pixel = helper().WorldCamera()->worldToScreen(worldPoint);
        run(fmt::format("{} {} {}", command, pixel.x, screenSize().y - pixel.y));
        session->step();
    }
    void tap() {
        touch("down", {0, 3});
        lift();
    }
    void lift() {
        run("up");
        wait(0.05f);
    }

    /// Takes the block by its pivot, leads it over the castle and down to a point, and lets go.
    void carryTo(Vec2 point) {
        touch("down", control().Target->node().position());
        touch("move", {control().Target->node().position().x, Site::spawnY});
        touch("move", {point.x, Site::spawnY});
        touch("move", point);
        lift();
    }

    bool waitForBlock() {
        return waitUntil(15, [] { return control().isSteering(); });
    }
    /// False if the block under control is still there after three seconds.
    bool waitUntilPlaced() {
        const Ref<Klocek> block = control().Target;
        return waitUntil(3, [&] { return !block || block->JuzJestemOsadzony; });
    }
};

}  // namespace oakhallow
