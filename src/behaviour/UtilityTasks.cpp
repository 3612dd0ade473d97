/*
 * Carries out the small tasks that compare flags, drive the animator, play sounds, push the unit
 * and record its post. Most finish in a single tick; the flag comparison can keep running, and the
 * animator flag is set and cleared outside the tick. Components fetched in a task's wake or start
 * are used by its later ticks.
 */
#include "behaviour/UtilityTasks.h"

#include "audio/AudioEvent_.h"
#include "platform/animation/Animator.h"
#include "shared/ExtRandom.h"

namespace oakhallow {

Status BoolComariRuningWhenTrue::tick(BehaviourTree& tree) {
    const bool equal = tree[bool1] == tree[bool2];
    // If both options are set, this one wins.
    if (JesliTakieSameFaileAjesliNieRun) return equal ? Status::Failure : Status::Running;
    if (JesliTakieSameTrueJesliNieRuning) return equal ? Status::Success : Status::Running;
    return equal ? Status::Running : Status::Failure;
}

void CrossFade_RandomAnim::start(BehaviourTree& tree) {
    // An empty list gives an empty name, with which tick succeeds without fading.
    stateName = tree[stateNames].empty() ? "" : Random::pick(tree[stateNames]);
    Node& animated = nodeOrUnit(tree, targetGameObject);
    // The animator is looked up again only when the node differs from the last one.
    if (prevGameObject != &animated) {
        animator = animated.get<Animator>();
        prevGameObject = animated;
    }
}

Status CrossFade_RandomAnim::tick(BehaviourTree& tree) {
    if (!animator) {
        logWarning("Animator is null");
        return Status::Failure;
    }
    if (!stateName.empty()) animator->crossFade(stateName, tree[transitionDuration], normalizedTime);
    return Status::Success;
}

void HoldAnimatorFlag::set(BehaviourTree& tree, bool on) {
    // A node without an animator is passed over silently.
    if (const Ref<Animator> animator = nodeOrUnit(tree, ObjWithAnim).get<Animator>()) animator->setBool(flag, on);
}

Status Play_AudioEvent::tick(BehaviourTree& tree) {
    // Losing the draw counts as success, so silence doesn't fail the tree. The draw comes first,
    // so a missing sound is reported only when it would have been played.
    if (!ExtRandom::Chance(PropabilityFactor, PropabilitySpace)) return Status::Success;
    AudioEvent_* sound = tree[AudioEvent];
    if (!sound) {
        logWarning("AudioEvent is null");
        return Status::Failure;
    }
    if (PlayInPoz) {
        sound->PlayInPoz(tree.node().position(), SourceID, Volume);
    } else {
        sound->Play(SourceID, Volume);
    }
    return Status::Success;
}

Status SetSortingOrderCR::tick(BehaviourTree&) const {
    RendM->sortingLayer = SLayer;
    RendM->sortingOrder = OrderInLayer;
    return Status::Success;
}

Status ImpaktOdMiecza::tick(BehaviourTree& tree) {
    // Facing 1 with the backward option gives -1, so a Moc of (3, 2) pushes by (-3, 2). The
    // vertical part ignores the facing.
    const int way = WPrzeciwnymKierunku ? -tree[Kierunek] : tree[Kierunek];
    rb->addImpulse({Moc.x * static_cast<float>(way), Moc.y});
    return Status::Success;
}

Status TakePost::tick(BehaviourTree& tree) {
    tree[StartPoz] = tree.node().position();
    return Status::Success;
}

}  // namespace oakhallow
