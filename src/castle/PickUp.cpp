/*
 * Plays the effect, hands over the content through a global action, and then puts the pickup away,
 * so `OnClick` listeners run after it is gone.
 */
#include "castle/PickUp.h"

#include "data/ConsumbleInLevel.h"
#include "effects/EfektNaRozwalanie.h"
#include "platform/scene/Pool.h"
#include "shared/Actions.h"

namespace oakhallow {

void PickUp::Zebrany() {
    if (EfektNaZebranie) EfektNaZebranie->Rozwal(node().position());
    if (ZebranyKlocek) give();
    if (NaKoniecWylaczANieKasuj && !Pool::of(node())) {
        node().setActive(false);
    } else {
        despawn(node());
    }
    OnClick.raise();
}

void PickUp::give() {
    const bool isWall = ZebranyKlocek->ZwyklyKlocWall;
    // Walls never go to the panel, whatever `OdrazuSpamujKlocek` says.
    if (!isWall && !OdrazuSpamujKlocek) {
        Actions::ZebranyKlocek.raise(ZebranyKlocek);
    } else if (WrzucDoListyOczekujacej) {
        Actions::WrzucDoListyOczekujacej.raise(ZebranyKlocek);
    } else {
        Actions::PickUpKlikniety.raise();
        // The wall action carries no item; the special one passes its own.
        isWall ? Actions::SpamujKlocekNormalnyWall.raise() : Actions::SpamujKlocekSpecjalny.raise(ZebranyKlocek);
    }
}

}  // namespace oakhallow
