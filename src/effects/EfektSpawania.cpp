/*
 * Outlines a block with corner markers and, shortly after the block is placed, runs sparks along
 * the corners that touch other blocks. `CreateOutline` prepares the markers that the routine
 * started by the placement event walks through, and their order round the block becomes the order
 * of the sparks' path.
 */
#include "effects/EfektSpawania.h"

#include <numeric>

#include "castle/Box.h"
#include "castle/Klocek.h"
#include "castle/World.h"
#include "platform/render/ParticleSystem.h"
#include "shared/ExtensionMethods.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {

constexpr std::array<Vec2, 4> cornerOffsets{{{-0.25f, 0.25f}, {0.25f, 0.25f}, {-0.25f, -0.25f}, {0.25f, -0.25f}}};
constexpr float secondsPerCorner = 0.05f;

/// Corners this far apart have no seam between them.
bool gapBetween(Vec2 a, Vec2 b) { return glm::distance(a, b) > 1.001f; }

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

void EfektSpawania::CreateOutline() {
    if (KonteneOutline && KonteneOutline->isActive()) {
        destroy(KonteneOutline);
    } else if (KonteneOutline) {
        discard(KonteneOutline);
    }
    outlineVertices.clear();
    for (const Ref<Box>& box : KlocekSkr->livingBoxes()) {
        for (const Vec2 offset : cornerOffsets) outlineVertices.push_back(box->node().position() + offset);
    }
    const Vec2 centre = GetCenter();
    // Sorting by angle lists the corners round the centre. Ties fall back to x and y, so
    // coinciding corners end up side by side, as `std::unique` drops only adjacent repeats: two
    // boxes 0.5 apart in a row give 8 corners, of which 6 remain.
    std::ranges::sort(outlineVertices, {}, [centre](Vec2 v) { return std::tuple(GetAngle(centre, v), v.x, v.y); });
    const auto repeats = std::unique(outlineVertices.begin(), outlineVertices.end(),
                                     [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; });
    outlineVertices.erase(repeats, outlineVertices.end());

    KonteneOutline = KlocekSkr->node().addChild("OutlineKontener");
    KonteneOutline->setPosition(centre);
    for (const Vec2 corner : outlineVertices) {
        Node& marker = KonteneOutline->addChild("Outline_" + std::to_string(KonteneOutline->childCount()));
        marker.setPosition(corner);
        marker.setLocalScale(0.5f);
    }
    UpdateUstawieniaOutlineObject();
}

void EfektSpawania::UpdateUstawieniaOutlineObject() { outlineObjects = KonteneOutline->children(); }

Vec2 EfektSpawania::GetCenter() const {
    const Vec2 sum = std::accumulate(outlineVertices.begin(), outlineVertices.end(), Vec2{0, 0});
    return sum / static_cast<float>(std::max(countOf(outlineVertices), 1)) + 0.1f;
}

void EfektSpawania::onEnable() {
    if (KlocekSkr) listen(KlocekSkr->OnKlocekOsadzony, &EfektSpawania::OnKlocekOsadzony);
}

void EfektSpawania::OnKlocekOsadzony() {
    if (!KlocekSkr->StartNaScenie) start(PoczekajChwile());
}

Routine EfektSpawania::PoczekajChwile() {
    co_await seconds(0.1f);
    // During the wait the block may have gone or lost a box, and then the markers no longer match
    // its shape.
    if (!KlocekSkr || KlocekSkr->livingBoxes().size() != KlocekSkr->Boxes.size()) co_return;
    for (const Ref<Node>& marker : outlineObjects) {
        if (CzyDotykamInnegoKlocka(marker->position())) ListaPozycji.push_back(marker->position());
    }
    if (!ListaPozycji.empty()) weld(ListaPozycji);
}

void EfektSpawania::weld(std::vector<Vec2> path) {
    // A first corner that stands apart from the second moves to the end: A, B, C becomes B, C, A,
    // and the sparks start at B.
    if (path.size() >= 2 && gapBetween(path[0], path[1])) std::rotate(path.begin(), path.begin() + 1, path.end());
    const Ref<ParticleSystem> sparks = helper().SpamPartAndGetPartObj(path[0], helper().PartikleSpawanie);
    if (!sparks) return;
    // Looks one corner ahead, so the sparks stop before a gap is crossed. The lambda keeps its own
    // copies because the tween still calls it after `weld` has returned.
    const auto onCorner = [sparks, path](int index) {
        if (index + 1 >= countOf(path)) return;
        if (gapBetween(path[index], path[index + 1])) {
            sparks->stop();
        } else {
            sparks->play();
        }
    };
    tweenPath(sparks->node(), path, secondsPerCorner * static_cast<float>(path.size()),
              {.resolution = 1, .onWaypoint = onCorner, .owner = sparks})
        .ease(Ease::Linear);
}

bool EfektSpawania::CzyDotykamInnegoKlocka(Vec2 Wierzcholek) const {
    // The offsets lead from a corner to the centres of the four cells round it: corner (0.25,
    // 0.25) of a box at (0, 0) probes (0, 0.5), (0.5, 0.5), (0, 0) and (0.5, 0). The block's own
    // boxes do not count.
    return std::ranges::any_of(cornerOffsets,
                               [&](Vec2 offset) { return CzyJestTamBoxZInnegoKlocka(Wierzcholek + offset); });
}

bool EfektSpawania::CzyJestTamBoxZInnegoKlocka(Vec2 PozInGrid) const {
    const Ref<TileInfo> cell = World::instance->cellAt(PozInGrid);
    return cell && cell->Box && cell->Box->MojKlocek != KlocekSkr;
}

float EfektSpawania::GetAngle(Vec2 center, Vec2 point) { return ExtensionMethods::AngleTo(center, point); }

std::vector<Vec2> EfektSpawania::GetNeighbors(Vec2 point) {
    const float step = World::instance->CelSize;
    return {point + Vec2{0, step}, point - Vec2{0, step}, point + Vec2{step, 0}, point - Vec2{step, 0}};
}

bool EfektSpawania::IsPointOnLineSegment(Vec2 point, Vec2 lineStart, Vec2 lineEnd) {
    // On the segment the two distances add up to its length: (1, 0) between (0, 0) and (2, 0)
    // gives 1 + 1 - 2 = 0.
    const float detour =
        glm::distance(point, lineStart) + glm::distance(point, lineEnd) - glm::distance(lineStart, lineEnd);
    return std::abs(detour) <= 1e-4f && glm::dot(lineEnd - lineStart, point - lineStart) >= 0;
}

bool EfektSpawania::AreLinesIntersecting(Vec2 l1p1, Vec2 l1p2, Vec2 l2p1, Vec2 l2p2) {
    const float turn = cross(l1p2 - l1p1, l2p2 - l2p1);
    // Parallel lines, even overlapping ones, count as not crossing, which also keeps the division
    // below from dividing by zero.
    if (turn == 0) return false;
    const Vec2 crossing = l1p1 + (l1p2 - l1p1) * (cross(l2p1 - l1p1, l2p2 - l2p1) / turn);
    // The formula crosses endless lines, so the point must also lie on both segments.
    return IsPointOnLineSegment(crossing, l1p1, l1p2) && IsPointOnLineSegment(crossing, l2p1, l2p2);
}

}  // namespace oakhallow
