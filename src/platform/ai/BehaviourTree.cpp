/*
 * Takes each task through wake, start, tick and end, and drives the root once a frame. A task may
 * switch off its own tree while being ticked, so onDisable then only leaves a flag, and onFrame
 * aborts the root after the tick.
 */
#include "platform/ai/BehaviourTree.h"

namespace oakhallow {

Status Behaviour::run(BehaviourTree& tree) {
    if (!task_) return Status::Success;
    if (tree.interrupted()) return Status::Running;
    if (!awake_) {
        awake_ = true;
        task_->wake(tree);
    }
    if (!running_) {
        running_ = true;
        task_->start(tree);
    }
    const Status status = task_->tick(tree);
    if (status != Status::Running) abort(tree);
    return status == Status::Inactive ? Status::Success : status;
}

void Behaviour::abort(BehaviourTree& tree) {
    // Cleared before `end` is called, so a nested abort cannot end the task twice.
    if (std::exchange(running_, false)) task_->end(tree);
}

void BehaviourTree::onFrame() {
    ticking_ = true;
    root.run(*this);
    ticking_ = false;
    if (std::exchange(interrupted_, false)) root.abort(*this);
}

void BehaviourTree::onDisable() {
    if (ticking_) {
        interrupted_ = true;
    } else {
        root.abort(*this);
    }
}

}  // namespace oakhallow
