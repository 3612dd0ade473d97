#include "platform/core/Curve.h"

#include <algorithm>

namespace oakhallow {

float Curve::evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // A cubic Hermite segment, written as the straight line plus what the two slopes bend it by.
    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const float t = (time - from.time) / span;
    auto bend = [&](const Key& key) { return key.slope ? *key.slope * span - rise : 0; };
    return from.value + rise * t + t * (1 - t) * (bend(from) * (1 - t) - bend(*next) * t);
}

}  // namespace oakhallow
