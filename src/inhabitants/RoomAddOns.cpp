/*
 * Reacts to rooms closing and to boxes being lost. `AktywujGdyZamkniety` checks a closed shape
 * against its boxes, claims the room in a map shared through `helper()`, and raises an event that
 * the spawning and effect components listen to. `WnetrzeOzdobaRozwalalne` works apart from these
 * and breaks when one of its boxes is removed or moved.
 */
#include "inhabitants/RoomAddOns.h"

#include "castle/Box.h"
#include "combat/Rycerz.h"
#include "effects/EfektNaRozwalanie.h"
#include "effects/MySetColor.h"
#include "platform/animation/Animator.h"
#include "shared/Actions.h"
#include "shared/MyFunction.h"

namespace oakhallow {

void AktywujGdyZamkniety::onEnable() {
    Aktywowany = false;
    listen(Actions::NaZamkniecieListaClosedShape, &AktywujGdyZamkniety::NaZamkniecieListaClosedShape);
    start(PochWile());
}

Routine AktywujGdyZamkniety::PochWile() {
    co_await nextFrame();
    if (MySetkKolorPostaciZamroznonej) MySetkKolorPostaciZamroznonej->SetLockColor();
    if (AnimacjaPostaci) AnimacjaPostaci->setEnabled(false);
}

void AktywujGdyZamkniety::NaZamkniecieListaClosedShape(const std::vector<Vec2>& ListaClosedShape, int GrupaPokoju) {
    // One box inside is enough; empty entries in the list are skipped.
    const auto isInside = [&](const Ref<Box>& box) { return box && contains(ListaClosedShape, box->MyPozNaGrid); };
    if (std::ranges::any_of(boxy, isInside)) AktywujF(GrupaPokoju);
}

void AktywujGdyZamkniety::AktywujF(int GrupaPokoju) {
    auto& claims = helper().KtoWJakimPokoju;
    // The first claim on a group stands. A later figure in that room is hidden and stops
    // listening, without raising the event.
    if (claims.contains(GrupaPokoju)) return KasujF();
    claims[GrupaPokoju] = this;
    // A figure already awake still claims a further room, but does not raise the event again.
    if (std::exchange(Aktywowany, true)) return;
    GdyZamknietyAkwator.raise();
    hideFigure();
}

void AktywujGdyZamkniety::KasujF() {
    hideFigure();
    Actions::NaZamkniecieListaClosedShape.unsubscribe(this);
}

void AktywujGdyZamkniety::hideFigure() {
    if (MySetkKolorPostaciZamroznonej) MySetkKolorPostaciZamroznonej->node().setActive(false);
}

void SpawnNaAktywacje::onEnable() { listen(aktywujGdyZamkniety->GdyZamknietyAkwator, &SpawnNaAktywacje::Aktywuj); }

void SpawnNaAktywacje::Aktywuj() {
    playEffect(EfektNaSpam, node().position());
    Pool::named("P")->spawn(ObiektToSpam, node().position());
}

void EfektNaAktywacje::onEnable() { listen(aktywujGdyZamkniety->GdyZamknietyAkwator, &EfektNaAktywacje::Aktywuj); }

void EfektNaAktywacje::Aktywuj() {
    node().setActive(true);
    for (const auto& effect : efektyNaAktywacje) playEffect(effect, node().position());
}

void WnetrzeOzdobaRozwalalne::onEnable() {
    Rozwalny = false;
    for (const Ref<Box>& box : boxes) {
        if (!box) continue;
        listen(box->NaUsuniecieKlocka, &WnetrzeOzdobaRozwalalne::OnBoxDestroyed);
        listen(box->PrzesuwajaKlocek, &WnetrzeOzdobaRozwalalne::OnBoxMoved);
    }
}

void WnetrzeOzdobaRozwalalne::Rozwal() {
    // Several boxes may report in turn, for instance when two are removed together; only the first
    // report breaks the decoration.
    if (std::exchange(Rozwalny, true)) return;
    for (const auto& effect : EfektyNaR) {
        // Effects whose node is switched off are left out.
        if (!effect || !effect->node().isActive()) continue;
        logInfo("Ttt");
        effect->Rozwal(node().position());
    }
    constexpr Vec2 up{0, 1};
    for (const Ref<Rycerz>& unit : Rycerze) {
        // The upper bound is excluded, so the upward vector has length 1 or 2.
        if (unit) unit->EfektUmieraniaOdPocisku(up, up * static_cast<float>(Random::range(1, 3)));
    }
    node().setActive(false);
}

}  // namespace oakhallow
