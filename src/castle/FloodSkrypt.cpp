/*
 * Finds closed spaces in the castle by flooding the grid, and strikes the enemies inside them. A
 * `Flood` walks from one seed cell and ends either open, having met the outside, or closed, with a
 * sorted list of cells. `FloodSkrypt` runs a whole flood a frame and hands a new room to the
 * decorator and then to the striker, while `Flood_SzukamWrogow` goes step by step and treats
 * marked rooms as walls. `SprCzyWrogowieZamknieci` works the other way round, flooding from the
 * enemies' own cells. They share marks on the cells: `GrupaDoSprawdzania` for the running flood,
 * `BedzieDekorowany` for rooms found.
 */
#include "castle/FloodSkrypt.h"

#include "castle/Box.h"
#include "castle/World.h"
#include "flow/GameMenager.h"
#include "inhabitants/DekorowanieWnetrz.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {

using Cells = std::vector<Ref<TileInfo>>;

/// Spreads from a cell through free cells and back walls, until it is walled in or meets the outside.
class Flood {
public:
    explicit Flood(Ref<TileInfo> seed, bool stopsAtRooms = false) : waiting_{seed}, stopsAtRooms_(stopsAtRooms) {}

    // Has to be false before each `step`, which pops without looking for an empty stack and
    // overwrites `open_`.
    bool done() const { return open_ || waiting_.empty(); }

    /// Looks at the next cell, and answers it if it was taken in.
    Ref<TileInfo> step() {
        const Ref<TileInfo> cell = waiting_.back();
        waiting_.pop_back();
        open_ = isOutside(cell);
        // `open_` is tested first because a null cell counts as outside and must not be
        // dereferenced.
        if (open_ || !isPassable(*cell) || cell->GrupaDoSprawdzania == stamp_) return {};
        cell->GrupaDoSprawdzania = stamp_;
        Sprawdzanych.push_back(cell);
        for (const Vec2 way : neighbourDirections) {
            waiting_.push_back(World::instance->cellAt(cell->PozNaGridzie + way * World::instance->CelSize));
            // Neighbours are pushed unfiltered, and walls or visited cells are dropped when
            // popped. The outside is tested here already, so that the flood ends without another
            // step.
            open_ = open_ || isOutside(waiting_.back());
        }
        return cell;
    }

    /// Runs to the end. Answers the closed space row by row from the bottom; nothing if it is open or a wall.
    Cells closedSpace() {
        while (!done()) step();
        if (open_) return {};
        // The order does not depend on the seed, so two floods of one room give equal lists, which
        // the comparison with `ListaZamknietychOld` needs.
        std::ranges::sort(Sprawdzanych, {},
                          [](const Ref<TileInfo>& c) { return std::pair(c->Y_NaLiscie, c->X_NaLiscie); });
        return Sprawdzanych;
    }

private:
    // Real ground on the edge is a wall, not an opening. A position off the grid gives no cell and
    // is an opening.
    static bool isOutside(const Ref<TileInfo>& cell) { return !cell || (cell->NaKrawedzi && !cell->RealGround); }
    bool isPassable(const TileInfo& cell) const {
        return !cell.RealGround && !cell.isWall() && !(stopsAtRooms_ && cell.BedzieDekorowany);
    }

    static inline int lastStamp_ = 0;
    // A new number for each flood makes the marks of earlier ones stale, so the grid needs no
    // clearing.
    int stamp_ = ++lastStamp_;
    Cells waiting_;
    Cells Sprawdzanych;  ///< The cells taken in so far.
    bool stopsAtRooms_;
    bool open_ = false;
};

void tintCell(const TileInfo& cell, Color color) {
    if (const Ref<SpriteRenderer> picture = cell.node().get<SpriteRenderer>()) picture->look.tint = color;
}

}  // namespace

void ZabijamZamknitychWrogow::SprawdzamCzySaZamkniecieWrogowie(const Cells& ListaKlockow) {
    constexpr std::size_t mostFound = 50;
    const Vec2 size{World::instance->CelSize};
    for (const Ref<TileInfo>& cell : ListaKlockow) {
        // An enemy that reaches into two of the cells is struck for each.
        for (const Ref<Collider>& found : Physics::overlapBox(cell->PozNaGridzie, size, MaskaWrogow, mostFound)) {
            if (ITakeDamage* enemy = damageable(found->node())) {
                enemy->TakeDamage(node(), {0, 1}, crushingDamage, {0, 0}, DamageKind::Pocisk);
            }
        }
    }
}

void FloodSkrypt::onCreate() { instance = this; }

void FloodSkrypt::SzukajZamknitejPrzestrzeni(const std::vector<Vec2>& Poz) {
    if (!Poz.empty()) start(CheckKolejkaZamknitejPrzestrzeni(Poz));
}

void FloodSkrypt::forgetLevel() {
    // The searches stop first, so that none can fill the list again.
    stopRoutines();
    ListaZamknietychOld.clear();
}

// Keeps its own copy of the seeds, since it runs on for frames after the caller's list may be
// gone.
Routine FloodSkrypt::CheckKolejkaZamknitejPrzestrzeni(std::vector<Vec2> seeds) {
    for (const Vec2 seed : seeds) {
        const Ref<TileInfo> cell = World::instance->cellAt(seed);
        if (cell) co_await CheckKolejkaZamknitejPrzestrzeniE(cell);
    }
}

Routine FloodSkrypt::CheckKolejkaZamknitejPrzestrzeniE(Ref<TileInfo> seed) {
    for (const auto& entry : World::instance->grid) tintCell(*entry.second, Color::clear());
    ListaZamknietych = Flood(seed).closedSpace();
    // Several seeds can lie in one room: the second one finds an equal list and is skipped. An
    // empty list means an open space or a seed in a wall.
    if (!ListaZamknietych.empty() && ListaZamknietych != ListaZamknietychOld) {
        ListaZamknietychOld = ListaZamknietych;
        // The calls below work on a local copy, so a change to the member cannot disturb them.
        const Cells room = ListaZamknietych;
        for (const Ref<TileInfo>& cell : room) cell->BedzieDekorowany = true;
        dekorowanieWnetrz->DekorujWnetrz(room);
        zabijamZamknitychWrogow->SprawdzamCzySaZamkniecieWrogowie(room);
    }
    co_await nextFrame();
}

void Flood_SzukamWrogow::onCreate() { instance = this; }

void Flood_SzukamWrogow::SzukajZamknitejPrzestrzeni(const std::vector<Vec2>& Poz) { start(search(Poz)); }

Routine Flood_SzukamWrogow::search(std::vector<Vec2> seeds) {
    constexpr Color magenta{1, 0, 1, 1};
    for (const Vec2 seed : seeds) {
        Flood flood(World::instance->cellAt(seed), true);
        while (!flood.done()) {
            if (const Ref<TileInfo> taken = flood.step()) tintCell(*taken, magenta);
            // Rejected cells cost a frame too, so a search takes more frames than the room has
            // cells.
            co_await nextFrame();
        }
        ListaZamknietych = flood.closedSpace();
        // The mark stops later floods of this kind, so a second seed in the same room yields an
        // empty list.
        for (const Ref<TileInfo>& cell : ListaZamknietych) cell->BedzieDekorowany = true;
        zabijamZamknitychWrogow->SprawdzamCzySaZamkniecieWrogowie(ListaZamknietych);
    }
}

void SprCzyWrogowieZamknieci::onEnable() { start(SprawdzajCoJakisCzas()); }

void SprCzyWrogowieZamknieci::onDisable() { stopRoutines(); }

void SprCzyWrogowieZamknieci::Test() { start(SprawdzamPozycjeWrogowANastepniePrzepisujeIchDoKeyGrida()); }

Routine SprCzyWrogowieZamknieci::SprawdzajCoJakisCzas() {
    while (true) {
        co_await seconds(10);
        const GameMenager& game = *GameMenager::instance;
        const bool playing = game.MyGameStateT == GameState::Game || game.TestingMode;
        // The sweep is a routine of its own and does not hold up the timer.
        if (playing && !helper().EnemyTargets.empty()) Test();
    }
}

Routine SprCzyWrogowieZamknieci::SprawdzamPozycjeWrogowANastepniePrzepisujeIchDoKeyGrida() {
    ZejtePozycje.clear();
    for (const Ref<Node>& enemy : helper().EnemyTargets) {
        if (!enemy) continue;
        if (const Ref<TileInfo> cell = World::instance->cellAt(enemy->position())) {
            ZejtePozycje[cell->PozNaGridzie].emplace_back(enemy);
        }
    }
    // The floods erase entries from `ZejtePozycje` while this loop waits between frames, so it
    // walks a copy.
    const auto noted = ZejtePozycje;
    for (const auto& entry : noted) {
        const Vec2 key = entry.first;
        co_await SprawdzamCzyDaPozNaGridzieJestCzesciaZamknietejPowierzchni(key);
        logInfo("Sprawdzam ({:.2f}, {:.2f})", key.x, key.y);
    }
}

Routine SprCzyWrogowieZamknieci::SprawdzamCzyDaPozNaGridzieJestCzesciaZamknietejPowierzchni(Vec2 Poz) {
    constexpr int suffocation = 10000;
    // An open space gives an empty list, so its enemies keep their entries and are not struck.
    for (const Ref<TileInfo>& cell : Flood(World::instance->cellAt(Poz)).closedSpace()) {
        for (const PooledRef& noted : ZejtePozycje.valueOr(cell->PozNaGridzie)) {
            // The floods are spread over frames, so an enemy noted at the start can be gone by
            // now.
            ITakeDamage* enemy = noted ? damageable(noted.get()) : nullptr;
            if (!enemy) continue;
            logInfo("Zabijam zamknietych wrogow");
            enemy->TakeDamage(node(), {0, 0}, suffocation, {0, 0}, DamageKind::Ciche);
        }
        // Later keys in the same room find no entry, so its enemies are not struck again for them.
        ZejtePozycje.erase(cell->PozNaGridzie);
    }
    co_await nextFrame();
}

}  // namespace oakhallow
