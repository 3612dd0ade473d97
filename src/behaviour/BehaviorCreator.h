#pragma once

#include "platform/ai/BehaviourTree.h"

namespace oakhallow {

/// Gives its node a behaviour tree on request; for setting up objects by hand.
class BehaviorCreator : public Component {
public:
    Ref<BehaviourTree> Bt;
    Behaviour behaviour;

    /// Adds the tree if there is none yet, and makes `behaviour` its root.
    void CreateBH() {
        if (!Bt) Bt = node().add<BehaviourTree>();
        Bt->root.abort(*Bt);
        Bt->root = behaviour;
    }
};

}  // namespace oakhallow
