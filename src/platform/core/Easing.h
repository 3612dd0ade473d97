#pragma once

namespace oakhallow {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// Maps progress in [0, 1] to eased progress: exactly 0 at the start and 1 at the end.
float eased(Ease ease, float t);

}  // namespace oakhallow
