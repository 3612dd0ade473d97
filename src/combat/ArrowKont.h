#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

/// Carries the arrows stuck in its node, and returns them to their pool when the node goes.
class ArrowKont : public Component {
public:
    Ref<Node> Kontenter;  ///< What the arrows hang under; by default the node itself.
    std::vector<PooledRef> arrowList;

    void hold(Ref<Node> arrow);
    /// Lets go of every arrow that is still its own.
    void Usun();

private:
    void onDisable() override { Usun(); }
};

}  // namespace oakhallow
