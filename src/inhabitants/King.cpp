/*
 * Flags the king's unit, reacts to his death with a vibration and a log entry, and keeps the
 * helper's lists of kings and princesses in step with the nodes that are enabled.
 */
#include "inhabitants/King.h"

#include "audio/Vibrator.h"
#include "combat/Life_.h"
#include "combat/Rycerz.h"
#include "shared/MyFunction.h"

namespace oakhallow {
namespace {

void join(std::vector<Ref<Node>>& list, Ref<Node> node) {
    // Skipping duplicates matters because onDisable removes just one entry.
    if (!contains(list, node)) list.push_back(node);
}

}  // namespace

void King::onCreate() {
    RycerzSkr = node().get<Rycerz>();
    RycerzSkr->King = true;
}

void King::onEnable() { listen(LifeSkr->OnDeath, &King::OnDeath); }

void King::OnDeath() {
    Vibrator::Vibrate(HapticPreset::Warning);
    logInfo("King is dead");
}

void OnEnableAddKingFromGame::onEnable() { join(helper().KrolWGrze, node()); }
void OnEnableAddKingFromGame::onDisable() { removeFirst(helper().KrolWGrze, &node()); }

void OnEnableAddKsiezniczkiFromGame::onEnable() { join(helper().KsiezniczkiWGrze, node()); }
void OnEnableAddKsiezniczkiFromGame::onDisable() { removeFirst(helper().KsiezniczkiWGrze, &node()); }

}  // namespace oakhallow
