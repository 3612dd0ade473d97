/*
 * Lets objects carried by a block react to its placing. Each add-on subscribes to
 * `OnKlocekOsadzony` when enabled, and does nothing on placing if it has no block. That event
 * comes before the block's boxes take their cells, so a handler that looks at the grid at once
 * sees the castle without them.
 */
#include "castle/PlacingAddOns.h"

#include "castle/Box.h"
#include "castle/Box_Material.h"
#include "castle/Klocek.h"
#include "castle/World.h"
#include "flow/GameMenager.h"
#include "platform/ai/BehaviourTree.h"
#include "platform/physics/Collider.h"

namespace oakhallow {

namespace {

template <class T>
void setAllEnabled(const std::vector<Ref<T>>& components, bool enabled) {
    for (const Ref<T>& component : components) {
        if (component) component->setEnabled(enabled);
    }
}

}  // namespace

void OnOsadzonyBudujWDol::onEnable() {
    if (KlocekSkrMatka) listen(KlocekSkrMatka->OnKlocekOsadzony, [this] { start(BudujWDol()); });
}

Routine OnOsadzonyBudujWDol::BudujWDol() {
    constexpr int mostBoxes = 20;
    Vec2 probe = gridKey(node().position());
    logInfo("Buduje w dol");
    const float hesitation = Random::range(0.0f, 0.1f);
    co_await seconds(hesitation);
    // Starts with the add-on's own cell, so nothing is built if that is taken. With a `CelSize` of
    // 1, a start at height 5 and ground at height 2, boxes go to 5, 4 and 3. Leaving the grid or
    // reaching `mostBoxes` also ends the column.
    for (int built = 0; built < mostBoxes; ++built) {
        const Ref<TileInfo> cell = World::instance->cellAt(probe);
        if (!cell || cell->zajety || cell->RealGround) break;
        buildAt(cell->PozNaGridzie);
        co_await seconds(0.07f);
        probe += Kierunek * World::instance->CelSize;
    }
}

void OnOsadzonyBudujWDol::buildAt(Vec2 key) {
    Klocek& block = *instantiate(KloceOne, key, 0, GameMenager::instance->Smietnik)->get<Klocek>();
    // Has to be set before `Osadz`, which reads it; otherwise each box of the column would start
    // its own search for rooms.
    block.NieSprawdzajCzyPoleZamkniete = true;
    block.Osadz();

    const std::vector<Ref<Box>> lenders = KlocekSkrMatka->livingBoxes();
    // The lender is drawn anew for each box built, so a block of mixed materials gives a mixed
    // column.
    const Ref<Box_Material> lent =
        lenders.empty() ? Ref<Box_Material>{} : Random::pick(lenders)->node().get<Box_Material>();
    for (const Ref<Box_Material>& box : block.node().getAllInChildren<Box_Material>()) {
        box->CreateWzmocninie(lent ? lent->JakiRodzajMaterialu : RodzajMaterialu::Dreweno, true);
    }
}

// Runs before `onEnable`, which needs the block to subscribe.
void PlacingSwitch::onCreate() { KlocekSkr = node().getInParent<Klocek>(); }

void PlacingSwitch::onEnable() {
    if (KlocekSkr) listen(KlocekSkr->OnKlocekOsadzony, &PlacingSwitch::flip);
}

void PlacingSwitch::flip() {
    for (const Ref<Node>& object : ObiektyDoWylaczenia) {
        if (object) object->setActive(on_);
    }
}

void OnOsadzonyWlaczJesliTamNicNieMa::onEnable() {
    if (KlocekSkr) listen(KlocekSkr->OnKlocekOsadzony, &OnOsadzonyWlaczJesliTamNicNieMa::switchOnWhereFree);
}

void OnOsadzonyWlaczJesliTamNicNieMa::switchOnWhereFree() {
    for (const Ref<Node>& object : ObiektyDoWylaczenia) {
        const Ref<TileInfo> cell = World::instance->cellAt(object->position());
        // The placed block's own boxes do not count as taking the cell yet. Objects off the grid
        // or in a taken cell are left as they are.
        if (cell && !cell->zajety) object->setActive(true);
    }
}

void OnOsadzonyWlaczBH::onEnable() {
    if (KlocekSkr) listen(KlocekSkr->OnKlocekOsadzony, [this] { setAllEnabled(Bh, true); });
}

void OnOsadzonyWlaczKolidery::onEnable() {
    // Enabling switches the colliders off again each time, and without a block they stay off.
    setAllEnabled(Kol, false);
    if (KlocekSkr) listen(KlocekSkr->OnKlocekOsadzony, [this] { setAllEnabled(Kol, true); });
}

void SpamujOnOsadzonyKlocek::onEnable() {
    if (KloceSkr) listen(KloceSkr->OnKlocekOsadzony, &SpamujOnOsadzonyKlocek::spawn);
}

void SpamujOnOsadzonyKlocek::spawn() {
    // The flag is set before spawning, so a second event returns here.
    if (std::exchange(Zespawnowany, true)) return;
    playEffect(EfektNaSpam, node().position());
    Pool::named("P")->spawn(ObiektToSpam, node().position());
    if (WylaczMnie) node().setActive(false);
}

}  // namespace oakhallow
