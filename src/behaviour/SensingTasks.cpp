/*
 * Lets a unit notice enemies, boxes, treasure and exits, by casting rays or by choosing from the
 * helper's lists. The searching tasks write their find to the tree's shared Target and answer
 * Success, so that later tasks can act on it. Where a ray has two masks, one says what stops it
 * and the other what counts as an enemy, so a wall in the first hides whoever is behind it.
 */
#include "behaviour/SensingTasks.h"

#include "behaviour/KieszenNaSkarb.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

bool isOn(const RayHit& hit, const LayerMask_Var* layers) {
    return maskHas(layers->Value, hit.collider->node().layer());
}

Status chooseAmong(const std::vector<Ref<Node>>& nodes, Ref<Node>& target) {
    // With nobody present the old target stays, and the answer is still Success.
    if (const Ref<Node> chosen = anyPresent(nodes)) target = chosen;
    return Status::Success;
}

}  // namespace

Status CzyWidzeWroga::tick(BehaviourTree& tree) {
    ObiektyKtoreWidze.clear();
    for (const Ref<Node>& pivot : Pivots) {
        const RayHit hit = lookAlong(*pivot, JakDalekoWidze, tree[CoWidzi]->Value);
        if (hit && isOn(hit, tree[MaskaWroga])) ObiektyKtoreWidze.emplace_back(hit.collider->node());
    }
    if (ObiektyKtoreWidze.empty()) return Status::Running;
    tree[Target] = nearestTo(tree.node().position(), ObiektyKtoreWidze);
    return Status::Success;
}

Status RayCast::tick(BehaviourTree& tree) {
    // CzyWidze is indexed by pivot and does not grow here, so it needs an entry for each one.
    for (std::size_t i = 0; i < Pivots.size(); ++i) {
        const RayHit hit = lookAlong(*Pivots[i], JakDalekoWidze, tree[CoWidzi]->Value);
        if (!hit) {
            CzyWidze[i] = false;
        } else if (isOn(hit, tree[WarstwaWrogow])) {
            CzyWidze[i] = true;
            // Checked first, so success wins when both flags are set.
            if (JesliWidzeSukces) return Status::Success;
            if (JesliWidzeFaile) return Status::Failure;
        }
    }
    return JesliNieWidzeFaile && !contains(CzyWidze, true) ? Status::Failure : Status::Running;
}

Status FindEnemy::tick(BehaviourTree& tree) {
    if (Time::runOut(CoIleSzkuacT)) {
        // The nearest of FindAllObjectsInLayerMask's answer, found with fewer rays.
        if (const Ref<Node> nearest = helper().nearestInSight(
                SzukajPlayerTargets ? helper().PlayerTargets : helper().EnemyTargets, tree[ToCoWidze]->Value,
                tree[MaskaWrogow]->Value, tree[Oko]->position(), tree[JakDalekoWidzi], tree.node().position())) {
            tree[Target] = nearest;
            return Status::Success;
        }
        if (ZwrocFalseJesliNicNieMa) return Status::Failure;
        // Only a miss restarts the countdown; after a find it stays run out, and the next run
        // searches at once.
        CoIleSzkuacT = tree[CoIleSzukac];
    }
    CoIleSzkuacT -= Time::delta();
    return Status::Running;
}

void FindKlockiToShoot::start(BehaviourTree& tree) {
    constexpr float borderTolerance = 1.5f;
    const Vec2 eye = tree[Oko]->position();
    const float range = tree[JakDalekoWidze];

    CoIleSzkuacT = CoIleSzukac;
    BoxyWZasiehu.clear();
    for (const Ref<Node>& box : helper().Boxes) {
        if (present(box) && glm::distance(eye, box->position()) < range) BoxyWZasiehu.push_back(box);
    }
    // Ground cells are a substitute, gathered only when no box is in range.
    if (!BoxyWZasiehu.empty()) return;

    for (const Ref<Node>& cell : helper().BoxesGround) {
        const Vec2 way = cell->position() - eye;
        const bool ahead = way.x * static_cast<float>(tree[Kierunek]) > 0;
        // Keeps cells on the side faced and near the edge of the range: with a range of 10, those
        // between 8.5 and 11.5 away.
        if (ahead && std::abs(glm::length(way) - range) < borderTolerance) BoxyWZasiehu.push_back(cell);
    }
}

Status FindKlockiToShoot::tick(BehaviourTree& tree) {
    if (!Time::runOut(CoIleSzkuacT)) {
        CoIleSzkuacT -= Time::delta();
        return Status::Running;
    }
    // The candidates date from start and may have gone since, so presence is checked again. Once
    // no boxes are listed at all, ground cells are not chosen either.
    const Ref<Node> chosen = helper().Boxes.empty() ? Ref<Node>() : anyPresent(BoxyWZasiehu);
    if (!chosen) return Status::Running;
    tree[Target] = chosen;
    return Status::Success;
}

Status CzyTargetNadalWidoczny::tick(BehaviourTree& tree) {
    const Ref<Node> target = tree[Target];
    if (!present(target)) return Status::Failure;
    const Vec2 eye = tree[Oko]->position();
    const RayHit hit =
        Physics::raycast(eye, normalized(target->position() - eye), tree[JakDalekoWidzi], tree[ToCoWidze]->Value);
    // A hit on a child of the target counts as the target. Anything else in front hides it, and a
    // target beyond the ray's length fails as well.
    return hit && hit.collider->node().isUnder(*target) ? Status::Success : Status::Failure;
}

Status CzyDotykamSkarbu::tick(BehaviourTree& tree) {
    if (Pivots.empty()) return Status::Running;
    const RayHit hit = lookAlong(*Pivots.front(), JakDalekoWidze, tree[WarstwaSkarbu]->Value);
    if (!hit) return Status::Failure;
    // The unit's node must carry a KieszenNaSkarb. Taking the treasure switches its collider off,
    // so later rays pass it by.
    tree.node().get<KieszenNaSkarb>()->AddSkarb(hit.collider->node());
    return Status::Success;
}

Status WybierzTarget::tick(BehaviourTree& tree) { return chooseAmong(helper().Targets, tree[Target]); }

Status WbierzTargetExit::tick(BehaviourTree& tree) { return chooseAmong(helper().Exits, tree[Target]); }

}  // namespace oakhallow
