#include "combat/Rycerz.h"

#include "audio/AudioEvent_.h"
#include "combat/DamageController.h"
#include "combat/DamageDealer.h"
#include "data/DataCr.h"
#include "effects/EfektNaRozwalanie.h"
#include "effects/MySetColor.h"
#include "flow/GameMenager.h"
#include "inhabitants/ZwlokiAnim.h"
#include "platform/physics/Body.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {
void flashWhite(MySetColor& colour) { colour.ChangeKolorOverlayTween(Color::white(), 0.1f, 0, 0.1f); }
}  // namespace

void Rycerz::TakeDamage(Ref<Node> Ja, Vec2 Dir, int damage, Vec2 ForceToOdrzut, DamageKind Obrazenia) {
    if (Niesmiertelny) return;
    if (Obrazenia != DamageKind::Ciche) {
        helper().SpamHitPoints(damage, node().position(), node());
        if (Obrazenia != DamageKind::CicheZpkzaniemPunktow) playHere(AudioHurt);
    }
    LifeSkr->SetCurrentLife(Life() - damage);
    EfektD(Obrazenia);

    if (Life() > 0) {
        if (EfektNaDamageT) EfektNaDamageT->Rozwal(Ja ? Ja->position() : node().position());
        if (MySetColorSkr) flashWhite(*MySetColorSkr);
    } else if (!Zabity) {
        playHere(AudioDeath);
        playerData().addCoins(CoinNagroda);
        DataCr::instance->saveThisFrame();  // Coins won in a level are kept, however it ends.
        Actions::TCoinTextUpdate.raise(playerData().TotalCoins);
        EfektUmieraniaOdPocisku(Dir, ForceToOdrzut);
    }
}

void Rycerz::EfektUmieraniaOdPocisku(Vec2 Dir, Vec2 ForceOdrzut) {
    if (Zabity) return;
    Zabity = true;  // First, since a listener may hit the unit again, or spawn it anew.
    if (SpamujZwloki) leaveCorpse({Dir.x > 0 ? ForceOdrzut.x : -ForceOdrzut.x, ForceOdrzut.y});
    if (EfektNaDeathT) EfektNaDeathT->Rozwal(node().position());
    OnZabity.raise();
    if (!LongDeath) Usun();
}

void Rycerz::Usun() {
    OnUsuwanie.raise();
    despawnOrHide(node());
}

void Rycerz::EfektD(DamageKind kind) {
    if (DamageControllerSkr) DamageControllerSkr->ZapodajDamageEfekt(kind);
}

void Rycerz::playHere(AudioEvent_* sound) {
    if (sound) sound->PlayInPoz(node().position(), 1, 1);
}

void Rycerz::leaveCorpse(Vec2 velocity) {
    const Ref<Node> corpse = battlePool()->spawn(Zwloki, SpamPozZwloki->position());
    corpse->setLocalScale(SkalaZwlok);
    const auto look = corpse->get<ZwlokiAnim>();
    if (!look) return;
    look->ChangeSkin(SkinName);
    if (MySetColorSkr) colourCorpse(*look->MySetKolorSkr);
    look->rb->velocity = velocity;
    if (King) GameMenager::instance->EfektNaZabicieKrola(corpse);
}

/// The corpse keeps the unit's tar, and for a while the colour of its fire or ice.
void Rycerz::colourCorpse(MySetColor& corpse) const {
    corpse.ChangeKolorTint(MySetColorSkr->NewKolT);
    const Color rest = MySetColorSkr->ColorClear;
    if (rest == Color::clear()) return flashWhite(corpse);
    if (!corpse.Inicjalized) corpse.Inicjalizacja();
    corpse.ChangeKolorOverlayTween(rest, 0.01f, 3, 1);
    logInfo("Kolor jest clearRGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", rest.r, rest.g, rest.b, rest.a);
}

}  // namespace oakhallow
