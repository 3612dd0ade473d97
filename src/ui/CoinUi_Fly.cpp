/*
 * Flies a pooled icon along a curve to its counter and credits a coin on landing. The coin is owed
 * from the moment of spawning, so a flight cut short still credits it once. The start, the pool
 * name and, except for gems, the target are read from the shared helper, which has to be filled in
 * before the spawn.
 */
#include "ui/CoinUi_Fly.h"

#include "audio/AudioEvent_.h"
#include "audio/Vibrator.h"
#include "platform/canvas/UiRect.h"
#include "platform/render/Lines.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"

namespace oakhallow {

void CoinUi_Fly::onSpawn() {
    if (!NieDodawajMonet) coin_ = Payouts::oweCoins(*this, 1);
    Vibrator::Vibrate(HapticPreset::SoftImpact);
    AudioFly->Play(3, 1);

    const Vec2 from = helper().TempPozNaErkanie;
    node().setLocalPosition(from);
    node().setLocalScale(1);
    MyPoolName = helper().CoinUIFlyPrefPoolName;
    if (JestemGemem) helper().TempUiCelPoz = helper().PozUI(helper().GemsUI()->node().position());
    UICelPoz = helper().TempUiCelPoz;

    std::vector<Vec2> path = pathFrom(from);
    // With the default settings, a distance of 500 adds half a second to the base of 0.5, one
    // second in all.
    const float duration =
        Random::range(DurationRandom.x, DurationRandom.y) + glm::distance(from, UICelPoz) / DzielonyDystans;
    PathOptions options;
    options.local = true;
    options.resolution = 20;
    flight_ =
        tweenPath(node(), std::move(path), duration, options).ease(easeCurve).onComplete(this, [this] { NaKoniec(); });
    if (trailRenderer) trailRenderer->clear();
}

// A killed flight cannot go on to NaKoniec and despawn a node that is already back in the pool.
void CoinUi_Fly::onDespawn() { flight_.kill(); }

std::vector<Vec2> CoinUi_Fly::pathFrom(Vec2 start) const {
    Vec2 leap = start + Vec2{0, Random::range(RandomUp.x, RandomUp.y)};
    if (NaBoki) leap.x += Random::range(RandomSide.x, RandomSide.y);
    return {start, leap, UICelPoz - Vec2{0, Random::range(100, 200)}, UICelPoz};
}

void CoinUi_Fly::NaKoniec() {
    // False for an icon that is only for show, and for a coin that the book has settled already;
    // both land without sound or event.
    if (coin_.pay()) {
        ZebranaMoneta->Play(3, 0.6f);
        Actions::ZebrMonetaUI.raise();
    }
    Pool::named(MyPoolName)->despawn(node());
}

void throwForShow(Ref<Node> icon, int amount, Vec2 from) {
    constexpr int mostIcons = 20;
    // An amount of 500 throws 20 icons, 3 throws 3, and zero or less throws none.
    for (int i = 0; i < std::min(amount, mostIcons); ++i) {
        helper().SpamUiFlyCoin(from, helper().CameraUI(), helper().CoinUI(), "CoinUI", icon);
    }
}

}  // namespace oakhallow
