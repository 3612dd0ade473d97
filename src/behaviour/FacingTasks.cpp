/*
 * Decides which way a unit faces, 1 for right and -1 for left, and hands the result to face
 * together with the container node. Apart from the two tasks that watch the screen's edges, which
 * run on until their interval has passed, the tasks succeed at once, even when there is no target
 * to turn to.
 */
#include "behaviour/FacingTasks.h"

#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

int facingTowards(const Node& unit, const Node& target) { return target.position().x < unit.position().x ? -1 : 1; }

bool facesNearEdge(const Node& unit, int facing, float margin) {
    const float x = helper().PozNaEkranieX(unit.position()).x;
    // A unit is near an edge only when it faces it: with a margin of 0.1, facing right needs x
    // above 0.9, and facing left x below 0.1.
    return (facing == 1 && x > 1 - margin) || (facing == -1 && x < margin);
}

}  // namespace

Status SetKierunekToTarget::tick(BehaviourTree& tree) {
    if (!present(tree[Target])) return Status::Success;
    // Negative means behind: a target at x 2 and a unit at 5 facing right give -3. At the same x
    // the facing is kept.
    const float ahead = (tree[Target]->position().x - tree.node().position().x) * static_cast<float>(tree[Kierunek]);
    if (ahead < 0) face(tree, Kierunek, Kontener, -tree[Kierunek]);
    return Status::Success;
}

Status KierunekDoSharedTarget::tick(BehaviourTree& tree) {
    if (present(tree[Target])) face(tree, Kierunek, Kontener, facingTowards(tree.node(), *tree[Target]));
    return Status::Success;
}

Status KierunekDoTargetu::tick(BehaviourTree& tree) {
    if (const Ref<Node> chosen = anyPresent(helper().Targets)) {
        tree[Target] = chosen;
        face(tree, Kierunek, Kontener, facingTowards(tree.node(), *chosen));
    }
    return Status::Success;
}

Status KierunekToStartKierunek::tick(BehaviourTree& tree) {
    face(tree, Kierunek, Kontener, tree[StartKierunek]);
    return Status::Success;
}

Status KierunekOppositeToStartKierunek::tick(BehaviourTree& tree) {
    face(tree, Kierunek, Kontener, -tree[StartKierunek]);
    return Status::Success;
}

Status SetKiedOdSrodEkranu::tick(BehaviourTree& tree) {
    face(tree, Kierunek, Kontener, -towardsScreenCentre(tree.node().position()));
    return Status::Success;
}

Status SetKierDoSrodkaEkranu::tick(BehaviourTree& tree) {
    face(tree, Kierunek, Kontener, towardsScreenCentre(tree.node().position()));
    return Status::Success;
}

Status RandomKierunek::tick(BehaviourTree& tree) {
    // The upper bound is left out, so the draws are -1, 0 and 1, and two of the three mean right.
    face(tree, Kierunek, Kontener, Random::range(-1, 2) == -1 ? -1 : 1);
    return Status::Success;
}

Status ZmienKierunek::tick(BehaviourTree& tree) {
    face(tree, Kierunek, Kontener, tree[Kierunek] == -1 ? 1 : -1);
    return Status::Success;
}

Status JesliDoszedlDoKrawedzi::tick(BehaviourTree& tree) {
    CzasOstatniegoSprawdzania += Time::delta();
    if (!Time::exceeded(CzasOstatniegoSprawdzania, SprawdzajCoIle)) return Status::Running;
    CzasOstatniegoSprawdzania = 0;
    return facesNearEdge(tree.node(), tree[Kierunek], IleOdKrawecziDajeSukces) ? Status::Success : Status::Running;
}

Status ZawrocJesliBliskoKrawedziEkr::tick(BehaviourTree& tree) {
    CzasOstatniegoSprawdzenia += Time::delta();
    if (!Time::reached(CzasOstatniegoSprawdzenia, SprawzajCoIle)) return Status::Running;
    CzasOstatniegoSprawdzenia = 0;
    if (facesNearEdge(tree.node(), tree[Kierunek], OdlegloscOdKrawedzi))
        face(tree, Kierunek, Kontener, -tree[Kierunek]);
    // Succeeds after each look, turned or not, unlike the task above, which keeps running until
    // the edge is reached.
    return Status::Success;
}

}  // namespace oakhallow
