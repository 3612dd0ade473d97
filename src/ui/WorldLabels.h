#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Pool.h"

namespace oakhallow {

class Image;
class Text;

/// A damage number that floats over the unit that was hit.
class HitPoint : public Component {
public:
    float PosOffset = 0;  ///< World units above the target.
    Ref<Text> TextM;
    Ref<Node> InSideObj;  ///< The part that tilts, rises and fades.

    /// Returns it to its pool.
    void NaKoniec();

private:
    void onEnable() override;
    void onLateFrame() override;
    Routine floatAway();

    Vec2 StartPoz{};  ///< Where the target was last.
    PooledRef Target;
    int HitPointLiczba = 0;  ///< The damage.
};

/// A round progress bar over something in the world. It goes when its target does.
class ProgresBarRadial : public Component {
public:
    Ref<Node> Target;
    float PosOffset = 0;   ///< World units above the target.
    Ref<Image> ImagePrel;  ///< The fill.

    float FillAmount() const { return FillAmountT; }
    void SetFillAmount(float amount);

private:
    void onLateFrame() override;

    float FillAmountT = 0;
};

}  // namespace oakhallow
