/*
 * Maps a progress value to an eased one by handing it to one of GLM's easing functions.
 */
#include "platform/core/Easing.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace oakhallow {

float eased(Ease ease, float t) {
    // The test is negated so that NaN, which fails every comparison, also gives 0. Together the
    // two early returns pin both ends exactly and keep the GLM calls strictly between 0 and 1.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutCubic: return glm::cubicEaseInOut(t);
        case Ease::InQuart: return glm::quarticEaseIn(t);
        case Ease::OutQuart: return glm::quarticEaseOut(t);
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        // The back and elastic curves leave [0, 1] along the way, so a caller must accept results
        // slightly outside it.
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
    }
    return t;
}

}  // namespace oakhallow
