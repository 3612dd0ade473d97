/*
 * Keeps parts of a block in step with its turns and taps. All the work is done in listeners, so
 * nothing runs between events. Two of the components follow the global turn event, which concerns
 * whichever block is being steered, so they must stop reacting once their own block is placed. The
 * others listen to their own block and step or flip their state at each event.
 */
#include "castle/RotationAddOns.h"

#include "audio/AudioEvent_.h"
#include "castle/Klocek.h"
#include "shared/Actions.h"

namespace oakhallow {

namespace {

constexpr int quarterTurns = 4;

}  // namespace

void OnRotacjaObracaj::onCreate() { KloceSkr = node().getInParent<Klocek>(); }

void OnRotacjaObracaj::onEnable() {
    listen(Actions::ObrcamKlocek, &OnRotacjaObracaj::turn);
    if (KloceSkr) listen(KloceSkr->OnKlocekOsadzony, [this] { Stop = true; });
}

void OnRotacjaObracaj::turn() {
    if (Stop) return;
    IndexObrotow = (IndexObrotow + 1) % quarterTurns;
    // The angle is set from the count, not added up: three turns give -270 degrees and the fourth
    // gives 0.
    node().setRotation(static_cast<float>(IndexObrotow) * -90);
}

void RotOnObracanie::onCreate() { KloceSkr = node().getInParent<Klocek>(); }

void RotOnObracanie::onEnable() {
    listen(Actions::ObrcamKlocek, &RotOnObracanie::standUpright);
    if (!KloceSkr) return;
    listen(KloceSkr->OnKlocekOsadzony, [this] {
        standUpright();
        Actions::ObrcamKlocek.unsubscribe(this);
    });
}

void RotOnObracanie::standUpright() { node().setRotation(0); }

void UstaiwajObiektNaObracanie::onEnable() {
    if (KlocekSkr) listen(KlocekSkr->Obracanie, &UstaiwajObiektNaObracanie::moveToNextAnchor);
}

void UstaiwajObiektNaObracanie::moveToNextAnchor() {
    IndexOBracania = (IndexOBracania + 1) % quarterTurns;
    // The count starts at anchor 0, so the first turn moves to anchor 1. With fewer than four
    // anchors, at() throws.
    const Node& anchor = *Ustawienia.at(static_cast<std::size_t>(IndexOBracania));
    ObiektDoUstawienia->setPosition(anchor.position());
    ObiektDoUstawienia->setRotation(anchor.rotation());
}

void OdbijanieNaRotacje2::onCreate() { KlocekSkr = node().getInParent<Klocek>(); }

void OdbijanieNaRotacje2::onEnable() {
    if (KlocekSkr) listen(KlocekSkr->OdibjajKlocka, &OdbijanieNaRotacje2::pointNextWay);
}

void OdbijanieNaRotacje2::pointNextWay() {
    // With the default list the first tap gives right again, the second and third give left, and
    // the fourth wraps round to right.
    if (++IndexObracania >= countOf(JakieKierunki)) IndexObracania = 0;
    const Kierunki way = JakieKierunki.at(static_cast<std::size_t>(IndexObracania));
    OdbijajObietkNa->setLocalScale({way == Kierunki::left ? -1 : 1, 1});
    OdbijajObietkNa->setRotation(way == Kierunki::down ? -90 : 90);
}

void OdbiajObiektNaRotacjaKlocka::onCreate() { KlocekSkr = node().getInParent<Klocek>(); }

void OdbiajObiektNaRotacjaKlocka::onEnable() {
    if (KlocekSkr) listen(KlocekSkr->OdibjajKlocka, &OdbiajObiektNaRotacjaKlocka::mirror);
}

void OdbiajObiektNaRotacjaKlocka::mirror() {
    if (AudioNaOdbijanie) AudioNaOdbijanie->Play(1, 1);
    Node& object = *OdbijajObietkNa;
    if (NieObracaj) {
        // Any scale other than exactly 1 becomes 1, so the object is expected to start at 1 or -1.
        object.setLocalScale({object.localScale().x == 1 ? -1 : 1, 1});
    } else {
        object.setYaw(object.yaw() == 180 ? 0 : 180);
        object.setRotation(0);
    }
}

void NaRotacjeKlockaSwitchOnAndOff::onCreate() { KlocekSkr = node().getInParent<Klocek>(); }

void NaRotacjeKlockaSwitchOnAndOff::onEnable() {
    if (KlocekSkr) listen(KlocekSkr->OdibjajKlocka, &NaRotacjeKlockaSwitchOnAndOff::swap);
}

void NaRotacjeKlockaSwitchOnAndOff::swap() {
    // Only the first object's state is read; the second gets the opposite, whatever it was before.
    const bool firstWasOn = Obiekt1DoWlaczenia->activeSelf();
    Obiekt1DoWlaczenia->setActive(!firstWasOn);
    Obiekt2DoWlaczenia->setActive(firstWasOn);
}

}  // namespace oakhallow
