/*
 * Each effect is a routine started on the unit by EnterState, which waits its time out and then
 * calls ExitState itself. The controller calls the same ExitState to break an effect off, so
 * undoing has to work from any point of the routine. Slowing effects run a second routine beside
 * it that brakes the body.
 */
#include "combat/DamageStates.h"

#include "audio/AudioEvent_.h"
#include "combat/DamageDealer.h"
#include "combat/ParametryBh.h"
#include "platform/physics/Body.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {
constexpr float slowDivider = 1.5f;
constexpr float dragPerFrame = 0.6f;
constexpr float smokeAlpha = 0.2f;
constexpr float iceAlpha = 0.7f;
constexpr int burnTicks = 3;
constexpr float burnBeat = 0.2f;
}  // namespace

void TimedDamageState::EnterState(DamageController& target) {
    // Set before the start, since the routines reach the unit's controller through it.
    targetT = target;
    routine_ = target.start(run());
}

void TimedDamageState::ExitState(DamageController& target) {
    // Stopped before undo, so that the routine cannot put back what undo has just cleared.
    routine_.stop();
    undo();
    target.KoniecEfektu();
}

void TimedDamageState::smoke(Color colour) const { helper().SpamSoftDym(unit().position(), colour); }

void TimedDamageState::play(AudioEvent_* sound) const {
    if (sound) sound->PlayInPoz(unit().position(), 2, 0.5f);
}

void TimedDamageState::hurt(DamageKind kind) const {
    // The unit counts as its own hitter, and the zero vectors give no push. It must have a
    // component that can be hit.
    unit().get<ITakeDamage>()->TakeDamage(unit(), {0, 0}, 1, {0, 0}, kind);
}

void TimedDamageState::holdOverlay(Color colour) const {
    colours().BlokujZmianeMaterialu = true;
    colours().ColorClear = colour;
}

void TimedDamageState::clearOverlay() const {
    // Clears the tween colours along with the resting one, so nothing of this effect shows through
    // in the next.
    MySetColor& look = colours();
    look.ColorClear = look.ColorToAnim = look.ColorToAnim2 = Color::clear();
    look.BlokujZmianeMaterialu = false;
    look.ChangeKolorOverlayTween(Color::clear(), 0, 0, 0);
}

void SlowingDamageState::EnterState(DamageController& target) {
    if (target.ParametryBhSkr) target.ParametryBhSkr->slowBy(slowDivider);
    TimedDamageState::EnterState(target);
    SpowolnianieRigKont = target.start(damp());
}

void SlowingDamageState::ExitState(DamageController& target) {
    // A divider of 1 restores full speed. The routine's own closing call is virtual, so it comes
    // through here as well.
    if (target.ParametryBhSkr) target.ParametryBhSkr->slowBy(1);
    SpowolnianieRigKont.stop();
    TimedDamageState::ExitState(target);
}

Routine SlowingDamageState::damp() {
    const Ref<Body> body = unit().get<Body>();
    while (true) {
        co_await nextFrame();
        // Applied per frame: a speed of 10 falls to 6, 3.6 and 2.16 in three frames. The loop has
        // no end of its own; ExitState stops it.
        if (body) body->velocity *= dragPerFrame;
    }
}

Routine FireDamage::run() {
    constexpr Color embers{1, 0.2f, 0, smokeAlpha};
    constexpr Color blaze{1, 0.8f, 0, 0.9f};
    smoke(embers);
    play(helper().Sound_Psss);
    holdOverlay(embers);
    // Three ticks of two 0.2 second beats make 1.2 seconds, with one point of damage at 0.2, 0.6
    // and 1.0.
    for (int tick = 0; tick < burnTicks; ++tick) {
        colours().ChangeKolorOverlayTweenOneWay(blaze, burnBeat);
        co_await seconds(burnBeat);
        play(helper().Sound_FireParzenie);
        smoke(embers);
        // This kind starts no status effect in the controller, so a tick cannot set the unit on
        // fire afresh.
        hurt(DamageKind::CicheZpkzaniemPunktow);
        co_await seconds(burnBeat);
    }
    smoke({0.2f, 0.2f, 0, smokeAlpha});
    ExitState(*targetT);
}

Routine SmolaDamage::run() {
    constexpr Color fumes = Color::black().withAlpha(smokeAlpha);
    play(helper().Sound_Psss);
    smoke(fumes);
    colours().ChangeKolorTint(Color::black());
    co_await seconds(3);
    // Runs beside the routine, which waits the same second; with the 3 seconds before it the tar
    // lasts 4.
    TweenK = tweenBetween(targetT, Color::black(), Color::white(), 1,
                          [this](Color tint) { colours().ChangeKolorTint(tint); });
    co_await seconds(1);
    play(helper().Sound_Psss);
    smoke(fumes);
    ExitState(*targetT);
}

void SmolaDamage::undo() {
    // Killed first, or a tar broken off while fading would go on tinting over the white.
    TweenK.kill();
    colours().ChangeKolorTint(Color::white());
}

Color IceDamage::colour() const { return {0.1f, 0.5f, 1, 1}; }

Routine IceDamage::hold() { co_await seconds(10); }

Routine IceDamage::run() {
    ZespPart = battlePool()->spawn(helper().FrozenPartikle, unit().position(), 0, unit());
    targetT->freeze();
    // Stopping the tree does not stop the body, which would slide on.
    if (const auto body = unit().get<Body>()) body->velocity = {0, 0};
    play(helper().Sound_Froze);
    smoke(colour().withAlpha(smokeAlpha));
    holdOverlay(colour().withAlpha(iceAlpha));
    colours().ChangeKolorOverlayTweenOneWay(colour().withAlpha(iceAlpha), 0.2f);
    co_await hold();
    // The unit is still frozen while the overlay fades; the thaw comes with ExitState, so ice
    // holds for 10 + 1 seconds.
    colours().ChangeKolorOverlayTweenOneWay(Color::clear(), 1);
    co_await seconds(1);
    play(helper().Sound_IceBreak);
    smoke(colour().withAlpha(smokeAlpha));
    ExitState(*targetT);
}

void IceDamage::undo() {
    // Restarts only what freeze had stopped, so it does no harm if the effect ends early.
    targetT->thaw();
    clearOverlay();
    if (ZespPart) despawn(ZespPart.get());
}

Color Czar1::colour() const { return helper().KolorCzar1; }

Routine Czar1::hold() {
    co_await seconds(Random::range(0.5f, 1.5f));
    // A silent point of damage as the hold ends, of a kind that starts no new effect over this
    // one.
    hurt(DamageKind::Ciche);
    smoke(colour().withAlpha(iceAlpha));
}

}  // namespace oakhallow
