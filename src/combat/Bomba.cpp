/*
 * A bomb that touches something on the grid writes its size and time into the shared helper,
 * spawns a blast and hands it the damage. The blast reads the helper when it is enabled, grows by
 * a tween and hurts what its collider reaches. At full size it stops hurting and goes back to its
 * pool.
 */
#include "combat/Bomba.h"

#include "audio/Vibrator.h"
#include "castle/Klocek.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "shared/MyFunction.h"

namespace oakhallow {

void Bomba::onEnable() {
    node().get<Collider>()->setEnabled(true);
    node().setLocalScale(StartSize);
    EndSize = helper().SizeBomb;
    time = helper().TimeBomb;
    // Kept in growth_ so that onDisable can kill it; otherwise NaKoniec could run on a blast that
    // has already been taken away.
    growth_ = tweenScale(node(), EndSize, time).ease(Ease::OutQuart).onComplete(this, [this] { NaKoniec(); });
    if (BomaPArtToSkale) tweenScale(BomaPArtToSkale, EndSize, time).ease(Ease::OutQuart);
    if (SpriteR) {
        SpriteR->look.tint = StartColor;
        tweenBetween(SpriteR, StartColor, Color::white().withAlpha(0), time,
                     [sprite = SpriteR](Color tint) { sprite->look.tint = tint; });
    }
    OBiekty.clear();
    Vibrator::Vibrate(HapticPreset::HeavyImpact);
}

void Bomba::onTriggerEnter(Collider& other) {
    const Ref<Node> reached = other.node();
    if (!maskHas(WarstwyKtoreWidzi, reached->layer()) || contains(OBiekty, reached)) return;
    // Noted before the victim is looked up, so a node that enters again, or with a second
    // collider, is not hit twice.
    OBiekty.push_back(reached);
    ITakeDamage* victim = damageable(reached);
    if (!victim || victim->ID() == MyId) return;
    const Vec2 outwards = normalized(reached->position() - node().position());
    victim->TakeDamage(node(), outwards, DamageMoc, ForceToOdrzut, RodzajOBrazenia);
}

void Bomba::NaKoniec() {
    // The node may stay while its particles run, but must not hurt any more. onEnable switches the
    // collider on again.
    node().get<Collider>()->setEnabled(false);
    if (Pool::of(node())) despawn(node(), MyPartikle ? MyPartikle->settings.duration : 0);
}

void BombaSpamer::Zesp() {
    logInfo("Zesp");
    // Must come before the spawn, because the blast takes both values from the helper in its
    // onEnable.
    helper().SizeBomb = SizeBomba;
    helper().TimeBomb = TimeBomba;
    const Ref<Node> blast = battlePool()->spawn(BombaDoZesp, node().position() + Vec2{0, OffsetY});
    passDamage(blast, DamageBomba);
    passRange(blast, SizeBomba);
    despawn(node());
    if (KlocekMatka) KlocekMatka->ZniszczKlocek();
}

void BombaSpamer::onTriggerEnter(Collider& other) {
    if (!maskHas(WarstwaZKtoraKoliduje, other.node().layer())) return;
    logInfo("Koliduje z {}", other.node().name);
    if (!helper().PozNaGridzie(node().position())) return logInfo("Koliduje z FALSE {}", other.node().name);
    // The flag is set in the same step as it is read, so a second contact sets off no second
    // blast. A contact off the grid returns earlier and leaves the bomb armed.
    if (!std::exchange(Koniec, true)) Zesp();
}

}  // namespace oakhallow
