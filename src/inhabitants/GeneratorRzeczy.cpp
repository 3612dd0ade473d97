/*
 * Runs a production timer frame by frame and mirrors it on a bar borrowed from the GUI pool. Reset
 * clears the counters on spawn and takes a bar; onFrame then makes a product when the time is up
 * and advances the timer, unless a single product is still out. The bar is touched only after
 * ownsBar confirms it, and onDisable gives it back. DodajDoGeneratoraRzeczy separately waits for
 * the waves and hands its items to the SelfGenerationItemsSpamer.
 */
#include "inhabitants/GeneratorRzeczy.h"

#include "flow/GameMenager.h"
#include "platform/physics/Body.h"
#include "ui/MojeZasobyNaStart.h"
#include "ui/WorldLabels.h"

namespace oakhallow {
namespace {

bool isOn(const Ref<Node>& node) { return node && node->activeSelf(); }

}  // namespace

void GeneratorRzeczy::Reset() {
    LiczbaWyprod = 0;
    CoIleTworzeTemp = 0;
    Zespamowane = {};
    if (ObiektToTurnOn) {
        // Switching off first makes an object that was already on go through a fresh enable when
        // it starts switched on.
        ObiektToTurnOn->setActive(false);
        ObiektToTurnOn->setActive(OdrazuNAStartDawajToCoWyprudkowalem);
    }
    if (CreateProgresBar()) showBar(true);
}

bool GeneratorRzeczy::CreateProgresBar() {
    if (ownsBar()) return true;
    const Ref<Pool> pool = Pool::named("GUI");
    if (!pool) {
        logInfo("Brak Pooli GUI");
        return false;
    }
    ProgresBarRadialSkr = pool->spawn(ProgresBarRadialPrefab)->get<ProgresBarRadial>();
    // The target also serves as the mark of ownership that ownsBar compares.
    ProgresBarRadialSkr->Target = barAnchor();
    ProgresBarRadialSkr->PosOffset = OffsetBar;
    return true;
}

void GeneratorRzeczy::onFrame() {
    const GameMenager& game = *GameMenager::instance;
    const bool mayWork = game.MoznaZaczacSpamowacFale || game.TestingMode;
    // Refusing a CoIleTworze of zero or less also protects the division in runTimer.
    if (!mayWork || LiczbaWyprod >= MaxLiczbaDoWyprod || CoIleTworze <= 0) return showBar(false);

    if (Time::reached(CoIleTworzeTemp, CoIleTworze)) {
        // The timer restarts even when the next line makes nothing.
        CoIleTworzeTemp = 0;
        if (SpamujRzecz && !(SpamujTylkoJednaRzecz && isOn(Zespamowane.get()))) SpamujRzeczF();
    }
    if (!SpamujTylkoJednaRzecz) {
        runTimer();
    } else if (isOn(WlaczObiektAnieSpamuj ? ObiektToTurnOn : Zespamowane.get())) {
        // The timer is not advanced here, so work on the next product starts only after the
        // current one is switched off or gone.
        showBar(false);
    } else {
        NabijaniePreloadera();
    }
}

void GeneratorRzeczy::SpamujRzeczF() {
    if (WlaczObiektAnieSpamuj) WlaczObiekt();
    if (!ObiektRigToSpam) return;

    const Ref<Node> product = Pool::named("P")->spawn(ObiektRigToSpam, node().position());
    if (SpamujTylkoJednaRzecz) Zespamowane = product;
    if (const auto body = product->get<Body>()) {
        // A draw of 0 gives -1 and a draw of 1 gives 1, so the push changes its side but not its
        // strength.
        const auto side = static_cast<float>(2 * Random::range(0, 2) - 1);
        body->addImpulse({ForceX * side, ForceY});
    }
    ++LiczbaWyprod;
}

void GeneratorRzeczy::NabijaniePreloadera() {
    showBar(true);
    runTimer();
}

void GeneratorRzeczy::WlaczObiekt() {
    if (!ObiektToTurnOn) return;
    ObiektToTurnOn->setActive(true);
    ++LiczbaWyprod;
}

void GeneratorRzeczy::onDisable() {
    if (ownsBar()) {
        logInfo("Despawn");
        despawn(ProgresBarRadialSkr->node());
    }
    ProgresBarRadialSkr = {};
}

/// The pool may have taken the bar back and handed it to someone else.
bool GeneratorRzeczy::ownsBar() const {
    // A bar handed to another user has a different target. One that merely went back to the pool
    // may still have ours, which is why the pool is asked as well.
    if (!ProgresBarRadialSkr || ProgresBarRadialSkr->Target != barAnchor()) return false;
    const Ref<Pool> pool = Pool::of(ProgresBarRadialSkr->node());
    return pool && pool->isSpawned(ProgresBarRadialSkr->node());
}

void GeneratorRzeczy::showBar(bool shown) {
    if (ownsBar()) ProgresBarRadialSkr->node().setActive(shown);
}

void GeneratorRzeczy::runTimer() {
    CoIleTworzeTemp += Time::delta();
    // After 1.5 of 3 seconds the bar is half full.
    if (ownsBar()) ProgresBarRadialSkr->SetFillAmount(CoIleTworzeTemp / CoIleTworze);
}

void DodajDoGeneratoraRzeczy::onEnable() { start(PoczekajAzBedzieMozna()); }

Routine DodajDoGeneratoraRzeczy::PoczekajAzBedzieMozna() {
    const Ref<GameMenager> game = GameMenager::instance;
    // Testing mode keeps this waiting even when the waves may start.
    while (!game->MoznaZaczacSpamowacFale || game->TestingMode) {
        co_await nextFrame();
    }
    if (!game->MojeZasobyNaStartInGame || !game->MojeZasobyNaStartInGame->node().isActive()) co_return;
    co_await nextFrame();
    for (const AutoGenItemList& item : RzeczyDoDodania) SelfGenerationItemsSpamer::instance->AddNewAutoGen(item, true);
}

}  // namespace oakhallow
