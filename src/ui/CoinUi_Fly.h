#pragma once

#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "shared/Payouts.h"

namespace oakhallow {

class AudioEvent_;
class TrailRenderer;

/// A pooled coin or gem that flies on a curve to its counter. `MyFunction::SpamUiFlyCoin` sends it off.
class CoinUi_Fly : public Component {
public:
    bool JestemGemem = false;      ///< Flies to the gem counter.
    bool NieDodawajMonet = false;  ///< Only for show: credits nothing.
    Ref<TrailRenderer> trailRenderer;
    AudioEvent_* AudioFly = nullptr;
    AudioEvent_* ZebranaMoneta = nullptr;  ///< The sound of a coin being credited.
    Vec2 UICelPoz{};                       ///< The target of this flight.
    std::string MyPoolName;
    Curve easeCurve;
    Vec2 DurationRandom{0.5f, 0.5f};  ///< The range of the base flight time, in seconds.
    float DzielonyDystans = 1000;     ///< The distance that adds a second to it.
    Vec2 RandomUp{300, 800};          ///< The range of the first leap.
    bool NaBoki = false;              ///< The leap also goes sideways.
    Vec2 RandomSide{-300, 300};

    /// The arrival.
    void NaKoniec();

private:
    void onSpawn() override;
    void onDespawn() override;
    std::vector<Vec2> pathFrom(Vec2 start) const;

    Payout coin_;
    Tween flight_;
};

/// Seconds from `throwForShow` until the first icons land, and the counter should start to count up.
constexpr float countUpDelay = 0.4f;

/// Throws a handful of coins or gems that credit nothing, from a point of the canvas towards their counter.
void throwForShow(Ref<Node> icon, int amount, Vec2 from);

}  // namespace oakhallow
