#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

struct LayerMask_Var;

/// Shoves the bodies around its node sideways, the nearer the harder.
class ImpaktFiz : public Component {
public:
    const LayerMask_Var* MaskaNaCoReaguje = nullptr;  ///< What it pushes.
    float Radius = 1;
    float ForceToApply = 5;

    /// `Kierunek` is -1 to push left and +1 to push right.
    void Hit(int Kierunek);
};

}  // namespace oakhallow
