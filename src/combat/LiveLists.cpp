#include "combat/LiveLists.h"

#include "shared/Actions.h"
#include "shared/MyFunction.h"

namespace oakhallow {

namespace {

void join(std::vector<Ref<Node>>& list, Ref<Node> node) {
    if (!contains(list, node)) list.push_back(node);
}

void leave(std::vector<Ref<Node>>& list, Ref<Node> node) { removeFirst(list, node); }

}  // namespace

void OnEnableAddToBoxes::onEnable() { join(helper().Boxes, node()); }
void OnEnableAddToBoxes::onDisable() { leave(helper().Boxes, node()); }

void OnEnableAddToEnemyList::onEnable() { join(helper().EnemyTargets, node()); }
void OnEnableAddToEnemyList::onDisable() {
    leave(helper().EnemyTargets, node());
    Actions::WrogUsuniety.raise();
}

void OnEnableAddToPlayerTargets::onEnable() { join(helper().PlayerTargets, node()); }
void OnEnableAddToPlayerTargets::onDisable() { leave(helper().PlayerTargets, node()); }

void OnEnableAddToTargets::onEnable() { join(helper().Targets, node()); }
void OnEnableAddToTargets::onDisable() { leave(helper().Targets, node()); }

}  // namespace oakhallow
