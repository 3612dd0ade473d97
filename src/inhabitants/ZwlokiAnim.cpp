/*
 * Plays a corpse's fall and landing. Enabling it starts a routine that casts rays down each frame,
 * switches between the air and landing animations when the answer changes, and ends after six
 * unbroken seconds on the ground.
 */
#include "inhabitants/ZwlokiAnim.h"

#include "audio/AudioEvent_.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace oakhallow {
namespace {

constexpr float secondsUntilAtRest = 6;

}  // namespace

void ZwlokiAnim::ChangeSkin(const std::string& SkinName) { SkelAnim->setSkin(SkinName); }

void ZwlokiAnim::onEnable() {
    Ground = false;
    start(MyUpdate());
}

Routine ZwlokiAnim::MyUpdate() {
    Anim->play(AnimToStart);
    JakDlugoNaZiemi = 0;
    while (!Time::exceeded(JakDlugoNaZiemi, secondsUntilAtRest)) {
        co_await nextFrame();
        const bool wasOnGround = std::exchange(Ground, feelsGround());
        // A single frame in the air resets the count, so a corpse that slips off a ledge has to
        // lie for the full six seconds again.
        JakDlugoNaZiemi = Ground ? JakDlugoNaZiemi + Time::delta() : 0;
        if (Ground && !wasOnGround) {
            Anim->play(AnimHitGround);
            if (SoundHitGr) SoundHitGr->PlayInPoz(node().position(), 1, 1);
        } else if (wasOnGround && !Ground) {
            Anim->crossFade(AnimToStart, 0.03f);
        }
    }
}

bool ZwlokiAnim::feelsGround() const {
    const Vec2 middle = node().position();
    const Vec2 reach = MyKol->bounds().size() / 2.0f * node().localScale();
    const Vec2 LeftOrgin{middle.x - reach.x, middle.y};
    const Vec2 MiddleOrgin{middle.x, middle.y - reach.y};
    const Vec2 RightOrgin{middle.x + reach.x, middle.y};
    // One hit is enough, so a corpse that hangs half over an edge still counts as grounded.
    return std::ranges::any_of(std::array{MiddleOrgin, LeftOrgin, RightOrgin}, [this](Vec2 origin) {
        return static_cast<bool>(Physics::raycast(origin, {0, -1}, RayDyst, GroundLayer));
    });
}

}  // namespace oakhallow
