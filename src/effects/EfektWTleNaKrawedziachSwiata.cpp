/*
 * Spreads a fading glow over the grid from the cell nearest to a point. RobAnimacje limits how
 * often a ripple starts, ZarazSasiadow walks from neighbour to neighbour, and EfektAnimacji gives
 * each cell reached its own tween. They share odwiedzoneKafelki, which keeps the walk from
 * entering a cell twice. A cell leaves the list when its glow ends, so a new ripple does not enter
 * cells that are still lit.
 */
#include "effects/EfektWTleNaKrawedziachSwiata.h"

#include "castle/World.h"
#include "platform/render/SpriteRenderer.h"

namespace oakhallow {

namespace {

constexpr float fadeTime = 0.5f;
constexpr float delayPerStep = 0.05f;
// The peak alpha falls from 1 at depth 0 to 0.1 at depth 5; a depth of 6 would take it below zero.
constexpr float dimmingPerStep = 0.18f;

Ref<TileInfo> nearestCell(Vec2 position) {
    Ref<TileInfo> nearest = World::instance->cellAt(position);
    if (nearest) return nearest;
    // Outside the grid every cell is measured. Ties keep the first one found, and an empty grid
    // gives null.
    float shortest = infinity;
    for (const auto& row : World::instance->gridList) {
        for (const Ref<TileInfo>& cell : row) {
            const float distance = glm::distance(cell->ZespTlo->node().position(), position);
            if (distance >= shortest) continue;
            shortest = distance;
            nearest = cell;
        }
    }
    return nearest;
}

}  // namespace

void EfektWTleNaKrawedziachSwiata::RobAnimacje(Vec2 Poz) {
    if (czasOstatniejAnimacji >= 0 && Time::now() - czasOstatniejAnimacji < minimalnyCzasMiedzyAnimacjami) return;
    czasOstatniejAnimacji = Time::now();
    if (const Ref<TileInfo> cell = nearestCell(Poz)) ZarazSasiadow(cell, 0);
}

void EfektWTleNaKrawedziachSwiata::ZarazSasiadow(Ref<TileInfo> cell, int depth) {
    if (depth > maksymalnaGlebokosc || contains(odwiedzoneKafelki, cell)) return;
    // Listed before the recursion, or the neighbours would lead straight back here.
    odwiedzoneKafelki.push_back(cell);
    EfektAnimacji(cell, depth);
    for (const Ref<TileInfo>& neighbour : GetSasiedzi(cell)) ZarazSasiadow(neighbour, depth + 1);
}

void EfektWTleNaKrawedziachSwiata::EfektAnimacji(Ref<TileInfo> cell, int depth) {
    const Ref<SpriteRenderer> glow = cell->ZespTlo;
    completeTweens(glow);
    glow->node().setActive(true);
    glow->look.tint = Color::white().withAlpha(0);
    const auto steps = static_cast<float>(depth);
    // At depth 3 a cell waits 0.15 seconds, peaks at 0.46 and is dark again after 1.15 seconds.
    tweenBetween(glow, 0.f, 1 - dimmingPerStep * steps, fadeTime, [glow](float alpha) { glow->look.tint.a = alpha; })
        .delay(delayPerStep * steps)
        .ease(Ease::InOutSine)
        .loops(2, Loop::Yoyo)
        .onComplete(this, [this, cell, glow] {
            removeFirst(odwiedzoneKafelki, cell);
            glow->node().setActive(false);
        });
}

std::vector<Ref<TileInfo>> EfektWTleNaKrawedziachSwiata::GetSasiedzi(Ref<TileInfo> cell) {
    std::vector<Ref<TileInfo>> neighbours;
    for (const glm::ivec2 step : {glm::ivec2{-1, 0}, {0, 1}, {1, 0}, {0, -1}}) {
        const Ref<TileInfo> other = World::instance->cellAtIndex(cell->X_NaLiscie + step.x, cell->Y_NaLiscie + step.y);
        if (other) neighbours.push_back(other);
    }
    return neighbours;
}

}  // namespace oakhallow
