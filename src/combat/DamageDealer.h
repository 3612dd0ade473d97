#pragma once

#include "combat/Damage.h"
#include "platform/scene/Scene.h"

namespace oakhallow {

/// A component whose damage value is its field `Damage`.
class DamageDealer : public Component, public ISetDamage {
public:
    int Damage;

    int DamageValue() const override { return Damage; }
    void SetDamageValue(int value) override { Damage = value; }

protected:
    explicit DamageDealer(int damage = 1) : Damage(damage) {}
};

/// The pool of units, projectiles and everything else that comes and goes on the site.
inline Ref<Pool> battlePool() { return Pool::named("P"); }

/// Returns the node to the pool that has it out; any other node is switched off.
void despawnOrHide(Node& node);

}  // namespace oakhallow
