/*
 * Reads tracks at a moment, mixes the values into poses by weight, finds clips by name and builds
 * simple key lists.
 */
#include "platform/animation/Clip.h"

namespace oakhallow {

float Track::valueAt(float fraction) const {
    const auto after = std::ranges::find_if(keys, [fraction](const Key& key) { return key.at > fraction; });
    // Before the first key its value holds. A track without keys also ends up here, and `at`
    // throws.
    if (after == keys.begin()) return keys.at(0).value;
    const Key& before = *std::prev(after);
    if (after == keys.end() || channel == Channel::Shown) return before.value;

    const float t = fractionBetween(before.at, after->at, fraction);
    // Smooth blending eases both ends: a `t` of 0.25 becomes about 0.16.
    return mix(before.value, after->value, blend == Blend::Smooth ? t * t * (3 - 2 * t) : t);
}

void Pose::add(Channel channel, float value, float weight) {
    // Scales rest at 1, so only the distance from 1 is weighted: 1.5 at weight 0.4 adds 0.2.
    const float growth = (value - 1) * weight;
    switch (channel) {
        case Channel::X: offset.x += value * weight; break;
        case Channel::Y: offset.y += value * weight; break;
        case Channel::Angle: angle += value * weight; break;
        case Channel::ScaleX: scale.x += growth; break;
        case Channel::ScaleY: scale.y += growth; break;
        case Channel::Scale: scale += growth; break;
        case Channel::Shown: shown += growth; break;
    }
}

const Clip* AnimationSet::find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

std::vector<Key> swing(float from, float to, int times) {
    std::vector<Key> keys;
    const int halves = 2 * times;
    for (int i = 0; i <= halves; ++i) {
        // One swing has keys at 0, 0.5 and 1, with `to` in the middle.
        keys.push_back({static_cast<float>(i) / static_cast<float>(halves), i % 2 == 0 ? from : to});
    }
    return keys;
}

std::vector<Key> hold(float value) { return {{0, value}}; }

}  // namespace oakhallow
