/*
 * Finds a node's components by interface, so callers can hit it or set its values without knowing
 * their types; a null node is accepted.
 */
#include "combat/Damage.h"

#include "combat/DamageDealer.h"

namespace oakhallow {

ITakeDamage* damageable(Ref<Node> node) { return node ? node->get<ITakeDamage>().get() : nullptr; }

void passDamage(Ref<Node> node, int damage) {
    if (!node) return;
    if (const auto receiver = node->get<ISetDamage>()) receiver->SetDamageValue(damage);
}

void passRange(Ref<Node> node, float range) {
    if (!node) return;
    if (const auto receiver = node->get<ISetRange>()) receiver->SetRangeValue(range);
}

void despawnOrHide(Node& node) {
    const Ref<Pool> pool = Pool::of(node);
    // A node that its pool already has back is only hidden, not despawned a second time.
    if (pool && pool->isSpawned(node)) {
        pool->despawn(node);
    } else {
        node.setActive(false);
    }
}

}  // namespace oakhallow
