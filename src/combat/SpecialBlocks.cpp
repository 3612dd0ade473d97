/*
 * Lets a block release pooled projectiles or a load, repeatedly on touch or once on release.
 * `OnTouchSpam` runs its shots and its lifetime as two parallel routines, and either one can end
 * the block.
 */
#include "combat/SpecialBlocks.h"

#include "castle/Klocek.h"
#include "castle/Sterowanie.h"
#include "effects/EfektNaRozwalanie.h"
#include "shared/Actions.h"

namespace oakhallow {

void OnTouchSpam::onEnable() {
    start(MyUpdate());
    start(WylaczJesliJestZaDlugoNaScenie());
}

Routine OnTouchSpam::MyUpdate() {
    while (IlePociskow > 0) {
        co_await seconds(FireRate);
        const bool touching = Sterowanie::instance->IsTouching;
        // The flag is read before this pass can set it, so in self-firing mode the first touch
        // only arms the block and shooting starts one `FireRate` later.
        if (SamoStrzelaniePoPierwszymDotyku ? PierwszyDotyk : touching) fire();
        if (touching) PierwszyDotyk = true;
    }
    if (KlocekMatka) KlocekMatka->ZniszczKlocek();
    if (EfektNaKoniec) EfektNaKoniec->Rozwal(node().position());
}

Routine OnTouchSpam::WylaczJesliJestZaDlugoNaScenie() {
    co_await seconds(WylaczPoCzasi);
    if (KlocekMatka) KlocekMatka->ZniszczKlocek();
}

void OnTouchSpam::fire() {
    if (EfektNaSpam) EfektNaSpam->Rozwal(node().position());
    passDamage(battlePool()->spawn(PrefaBToSpam, node().position()), Damage);
    --IlePociskow;
}

void SpamOnFirstUp::Spam(Ref<Klocek> Kloc) {
    // The action reports whichever block was released, so others are ignored.
    if (Kloc != KloceSkr) return;
    if (EfektNaSpam) EfektNaSpam->Rozwal(node().position());
    const Ref<Node> load = battlePool()->spawn(ObiektToSpam, node().position());
    if (PrzekazDamage) passDamage(load, DamageDoPrzekazania);
    if (PrzekazRange) passRange(load, RangeDoPrzekazania);
    node().setActive(false);
    if (SkasujKlocek) KloceSkr->ZniszczKlocek();
}

void SpamOnFirstUp::onEnable() { listen(Actions::OnFirstUp, &SpamOnFirstUp::Spam); }

}  // namespace oakhallow
