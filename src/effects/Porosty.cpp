/*
 * Dresses a placed box with vegetation once, then prunes it as the castle fills up. The placing of
 * its own block raises a one-time flag, and a frame later the growth fills one list of living
 * pieces for each place. Every block placed after that checks the neighbouring cells and empties
 * the lists whose side has become a wall.
 */
#include "effects/Porosty.h"

#include "castle/Box.h"
#include "castle/Klocek.h"
#include "castle/World.h"
#include "effects/EfektNaRozwalanie.h"
#include "shared/Actions.h"
#include "shared/ExtRandom.h"

namespace oakhallow {

namespace {

constexpr Vec2 above{0, 1};
constexpr Vec2 leftSide{-1, 0};
constexpr Vec2 rightSide{1, 0};

// Emptying the list keeps its pieces from being broken again when the next block is placed.
void breakAll(std::vector<Ref<Trawa>>& grown) {
    for (const Ref<Trawa>& piece : grown) {
        if (piece) piece->Rozwal();
    }
    grown.clear();
}

}  // namespace

void Trawa::Rozwal() {
    if (EfektNaRozwalanieSkr) EfektNaRozwalanieSkr->Rozwal(node().position());
    for (const Ref<Node>& shown : WlaczNaRozwalony) shown->setActive(true);
    for (const Ref<Node>& hidden : WylaczNaRozwalony) hidden->setActive(false);
}

void Porosty::onCreate() { BoxSkr = node().get<Box>(); }

void Porosty::onEnable() {
    if (KlocekSkr) listen(KlocekSkr->OnKlocekOsadzony, &Porosty::KlocekOsadzony);
    listen(Actions::KlocekOsadzonyAction, &Porosty::ZmianaSwiata);
}

void Porosty::KlocekOsadzony() {
    if (Zespamowane) return;
    // Raised before the wait, so that a second call within the same frame does not grow a second
    // set.
    Zespamowane = true;
    start(growNextFrame());
}

Routine Porosty::growNextFrame() {
    co_await nextFrame();
    SpamujZielsko();
}

void Porosty::SpamujZielsko() {
    if (lucky()) growTop();
    if (!PorostyBoczneL.empty() && isOpen(leftSide) && lucky()) grow(PorostyBoczneL, ZespPorostyBoczneL);
    if (!PorostyBoczneR.empty() && isOpen(rightSide) && lucky()) grow(PorostyBoczneR, ZespPorostyBoczneR);
}

// Tries a corner first: with both sides open the coin picks one, with one side open that one is
// taken. The plain top grows only if no corner did, as when both sides are walled or the chosen
// corner has no templates.
void Porosty::growTop() {
    const bool rightFirst = ExtRandom::SplitChance();
    if (!isOpen(above)) return;
    if (isOpen(rightSide) && (rightFirst || !isOpen(leftSide))) {
        grow(PorostyGoraR, ZespPorostyGoraR);
    } else if (isOpen(leftSide)) {
        grow(PorostyGoraL, ZespPorostyGoraL);
    }
    if (ZespPorostyGorne.empty() && ZespPorostyGoraL.empty() && ZespPorostyGoraR.empty()) {
        grow(PorostyGorne, ZespPorostyGorne);
    }
}

void Porosty::grow(const std::vector<Ref<Node>>& templates, std::vector<Ref<Trawa>>& grown) {
    if (templates.empty()) return;
    grown.push_back(instantiate(Random::pick(templates), node().position(), 0, node())->get<Trawa>());
}

void Porosty::ZmianaSwiata() {
    if (!Zespamowane) return;
    const bool top = !isOpen(above);
    const bool left = !isOpen(leftSide);
    const bool right = !isOpen(rightSide);
    if (top) breakAll(ZespPorostyGorne);
    // A corner piece needs both the top and its side open, so a wall on either breaks it.
    if (top || left) breakAll(ZespPorostyGoraL);
    if (top || right) breakAll(ZespPorostyGoraR);
    if (left) breakAll(ZespPorostyBoczneL);
    if (right) breakAll(ZespPorostyBoczneR);
}

bool Porosty::lucky() const { return ExtRandom::Chance(ChanceNaPorosty.x, ChanceNaPorosty.y); }

bool Porosty::isOpen(Vec2 side) const {
    const Ref<TileInfo> cell = World::instance->cellAt(BoxSkr->MyPozNaGrid + side * World::instance->CelSize);
    // Where the grid gives no cell, the side counts as open.
    return !cell || !cell->isWall();
}

}  // namespace oakhallow
