#include "combat/HealthBar.h"

#include "combat/DamageDealer.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Text.h"
#include "platform/render/Camera.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {
constexpr float trailPace = 0.4f;
constexpr float lingerSeconds = 3;
constexpr float lowHealth = 0.5f;
}  // namespace

void HealthBar::HandleHelthChange(float proc, int Life) {
    Proc = proc;
    if (Text) Text->setText(std::to_string(Life));
    node().setActive(true);
    animation_.stop();  // An older trail would end on an older value.
    animation_ = start(ChangeToPct(clamp01(proc)));
}

void HealthBar::Wylacz() { despawnOrHide(node()); }

void HealthBar::onEnable() { foregroundImageWhite->fillAmount = 1; }

void HealthBar::onLateFrame() {
    if (!Target || !Target->isActive()) return despawn(node());
    if (const auto camera = helper().WorldCamera()) {
        node().setPosition(screenToCanvas(camera->worldToScreen(Target->position() + Vec2{0, PosOffset})));
    }
}

Routine HealthBar::ChangeToPct(float pct) {
    foregroundImage->fillAmount = pct;
    Animuje = true;
    const float from = foregroundImageWhite->fillAmount;
    for (float elapsed = 0; elapsed < updateSpeedSeconds;) {
        elapsed += Time::delta() * trailPace;
        foregroundImageWhite->fillAmount = mix(from, pct, elapsed / updateSpeedSeconds);
        co_await nextFrame();
    }
    Animuje = false;
    co_await seconds(lingerSeconds);
    if (!HPlayera || pct > lowHealth) Wylacz();
}

}  // namespace oakhallow
