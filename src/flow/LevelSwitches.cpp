/*
 * Takes things out of play in three ways: back to a pool after a timer, off when play stops, or
 * off as soon as the component is enabled.
 */
#include "flow/LevelSwitches.h"

#include "platform/ai/BehaviourTree.h"
#include "platform/scene/Scene.h"
#include "shared/Actions.h"

namespace oakhallow {
namespace {

void switchOff(const std::vector<Ref<Node>>& nodes) {
    for (Ref<Node> node : nodes) {
        if (node) node->setActive(false);
    }
}

}  // namespace

void UsunZPooliPoCzasie::onEnable() {
    // Drawn again on each enabling; with 1 and 0.5 it lies between 1 and 1.5 seconds.
    TimeToDespaweTTn = Random::range(TimeToDespawen, TimeToDespawen + RandomTime);
    start(expire());
}

Routine UsunZPooliPoCzasie::expire() {
    co_await seconds(TimeToDespaweTTn);
    Usun();
}

void UsunZPooliPoCzasie::Usun() {
    const Ref<Pool> pool = Pool::named(PoolName);
    // An object that is already inactive is left alone, so it is not despawned a second time.
    if (pool && node().activeSelf()) pool->despawn(node());
}

void WylaczBehNaKoniecGamePlay::onEnable() {
    listen(Actions::GameIsFinishStopGameplay, &WylaczBehNaKoniecGamePlay::OnFinsih);
}

void WylaczBehNaKoniecGamePlay::OnFinsih() {
    for (Ref<BehaviourTree> tree : BhDoWyl) {
        if (tree) tree->setEnabled(false);
    }
    switchOff(ObiektyDoWyl);
}

void DisableOnEnable::onEnable() { switchOff(ListaDoWylaczenia); }

}  // namespace oakhallow
