/*
 * Removes or breaks things attached to the castle when the boxes around them change. Some add-ons
 * follow the removal or loosening of a box, some look after each placing whether a cell has been
 * covered, and one breaks a falling box on impact or at rest. `removeIfCovered` holds the shared
 * test and effects, and leaves it to the caller to dispose of the node.
 */
#include "castle/RemovalAddOns.h"

#include "castle/Box.h"
#include "castle/Klocek.h"
#include "castle/World.h"
#include "combat/Rycerz.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "shared/Actions.h"

namespace oakhallow {

namespace {

constexpr LayerMask breaksOn = maskOf(Layer::Default) | Mask::Terrain;

void tossUp(const Ref<Rycerz>& unit) {
    if (unit) unit->EfektUmieraniaOdPocisku({0, 1}, {0, Random::range(1, 3)});
}

}  // namespace

void NaRozwalenieBoxa::onCreate() {
    if (!NaAwakeSzukajBoxa) return;
    KlocekSkr = node().getInParent<Klocek>();
    if (KlocekSkr) FindNajblizszyBox();
}

void NaRozwalenieBoxa::FindNajblizszyBox() {
    const std::vector<Ref<Box>> candidates = KlocekSkr->livingBoxes();
    const auto nearest = std::ranges::min_element(candidates, {}, [this](const Ref<Box>& box) {
        return glm::distance(box->node().position(), node().position());
    });
    // Replaces the whole list with one entry, which is empty if the block has no living box;
    // `watch` skips it.
    boxes = {nearest == candidates.end() ? Ref<Box>{} : *nearest};
}

void NaRozwalenieBoxa::onEnable() {
    Rozwalny = false;
    watch();
    if (!NaRotSzukajBoxa || !KlocekSkr) return;
    listen(KlocekSkr->Obracanie, &NaRozwalenieBoxa::watchNearest);
    // Turns matter only until the block is placed. From then on the last box chosen stays the
    // watched one.
    listen(KlocekSkr->OnKlocekOsadzony, [this] { KlocekSkr->Obracanie.unsubscribe(this); });
}

void NaRozwalenieBoxa::watch() {
    for (const Ref<Box>& box : boxes) {
        if (box) listen(box->NaUsuniecieKlocka, &NaRozwalenieBoxa::boxRemoved);
    }
}

void NaRozwalenieBoxa::watchNearest() {
    if (Rozwalny) return;
    // The old box is let go before `boxes` is overwritten, or its removal would still set off the
    // effects.
    for (const Ref<Box>& box : boxes) {
        if (box) box->NaUsuniecieKlocka.unsubscribe(this);
    }
    FindNajblizszyBox();
    watch();
}

void NaRozwalenieBoxa::boxRemoved() {
    Rozwalny = true;
    for (const Ref<EfektNaRozwalanie>& effect : EfektyNaR) playEffect(effect, node().position());
    for (const Ref<Rycerz>& unit : Rycerze) tossUp(unit);
}

bool RemovedWhenCovered::removeIfCovered(Ref<TileInfo> cell) {
    // A back wall counts as cover only if `JesliWewnetrzneTloToTezUsun` is set. `Usuniety` makes
    // the removal happen once.
    if (Usuniety || !cell || !cell->zajety || (cell->WewnetrzneTlo && !JesliWewnetrzneTloToTezUsun)) return false;
    logInfo("PozToCheck2 Usun");
    Usuniety = true;
    for (const Ref<EfektNaRozwalanie>& effect : EfektNaRozwalanieSkr) playEffect(effect, node().position());
    for (const Ref<Rycerz>& unit : RycerzSkr) {
        if (!UsunTezRycerza || !unit) continue;
        unit->EfektUmieraniaOdPocisku({Random::range(-2, 2), 1}, {0, 2});
        unit->Usun();
    }
    return true;
}

void UsunJesliKlocekOsadzony::onEnable() {
    listen(Actions::KlocekOsadzonyAction, &UsunJesliKlocekOsadzony::check);
    // The block's own event comes before the global action of the same placing, so the first check
    // runs at once. Blocks placed earlier are ignored.
    if (MojBox && MojBox->MojKlocek) listen(MojBox->MojKlocek->OnKlocekOsadzony, [this] { Osadzony = true; });
}

void UsunJesliKlocekOsadzony::check() {
    if (!Osadzony || !MojBox) return;
    const World& world = *World::instance;
    // With a `CelSize` of 1, a box at (4, 2) and the direction (0, 1) check the cell (4, 3).
    if (removeIfCovered(world.cellAt(MojBox->MyPozNaGrid + KierunekToCheck * world.CelSize))) destroy(node());
}

void UsunMnieJesliKtosOsadzilTu::onEnable() {
    listen(Actions::KlocekOsadzonyAction, &UsunMnieJesliKtosOsadzilTu::check);
}

void UsunMnieJesliKtosOsadzilTu::check() {
    if (removeIfCovered(World::instance->cellAt(node().position()))) node().setActive(false);
}

void UsunRycNaOdczepeniBoxOdZamku::onEnable() {
    if (!BoxSkr) return;
    listen(BoxSkr->StajeSieRigiemIOdczepiaSieOdZamku, [this] {
        tossUp(RycerzSkr);
        destroy(node());
    });
}

void RozwWhenTouchGround::onEnable() {
    constexpr float reach = Site::cell / 10;  // Beyond the skin within which Box2D counts shapes as touching.
    // Notes what the box already touches when it comes loose, so that its old neighbours do not
    // break it. For a cell of 1 the size tested is 1.1.
    touchedWhenLoosened_ = Physics::overlapBox(node().position(), Vec2{Site::cell + reach}, breaksOn);
}

void RozwWhenTouchGround::onContactBegin(const Contact& contact) {
    if (!maskHas(breaksOn, contact.other->node().layer()) || contains(touchedWhenLoosened_, contact.other)) return;
    breakUp();
}

void RozwWhenTouchGround::onPhysicsStep() {
    constexpr float restingSpeed = 0.05f;  // Units a second; a falling group passes below it for a step at most.
    constexpr float restingSpin = 5;       // Degrees a second.
    constexpr float secondsToRest = 0.1f;
    const Ref<Body> group = node().getInParent<Body>();
    // Without a body above it the box is not in a loose group, and resting does not break it.
    if (!group) return;
    const bool still = glm::length(group->velocity) < restingSpeed && std::abs(group->angularVelocity) < restingSpin;
    // One moving step sets the count back to zero. With steps of 0.02 seconds it takes about five
    // still ones in a row. This also catches a group that settles on colliders noted in
    // `touchedWhenLoosened_`, whose contacts are ignored.
    restingSeconds_ = still ? restingSeconds_ + Time::physicsDelta() : 0;
    if (restingSeconds_ >= secondsToRest) breakUp();
}

// Goes through the box's own `TakeDamage`, so it breaks as it would from a hit.
void RozwWhenTouchGround::breakUp() {
    if (ITakeDamage* box = damageable(node()))
        box->TakeDamage(node(), {0, 0}, crushingDamage, {0, 0}, DamageKind::Pocisk);
}

}  // namespace oakhallow
