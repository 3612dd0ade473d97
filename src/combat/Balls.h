#pragma once

#include "combat/DamageDealer.h"

namespace oakhallow {

class Body;
class EfektNaRozwalanie;

/// A tar ball: hands its damage on to its trigger.
class KulkoSmola : public DamageDealer {
public:
    Ref<Node> Triger;

    void SetDamageValue(int value) override;
};

/// A cannon ball: hurts during its first second, and after that for as long as it rolls fast.
class KulaArmatnia : public DamageDealer {
public:
    KulaArmatnia() : DamageDealer(0) {}

    Ref<Body> Rig;
    Ref<Node> Triger;  ///< Carries the `TrigerKulaArmatnia`.
    float MinVelTOKill = 2;
    Ref<class EfektNaRozwalanie> EfektNaRozwalanie;  ///< Optional.

    void SetDamageValue(int value) override;
    /// Shatters the ball.
    void Rozwal();

private:
    void onEnable() override { start(Sprawdzaj()); }

    /// Keeps the trigger on while the ball is dangerous.
    Routine Sprawdzaj();
};

/// Sets its body rolling away from the middle of the site.
class RollOutwards : public Component {
public:
    float speed = 4;

private:
    void onEnable() override;
};

/// The piercing trigger of a cannon ball.
class TrigerKulaArmatnia : public DamageDealer {
public:
    TrigerKulaArmatnia() : DamageDealer(20) {}

    int DamageTemp = 0;              ///< The budget.
    LayerMask RzeczyKtoreAtakuje{};  ///< What it hurts.
    Ref<Body> Rig;
    Ref<KulaArmatnia> KulaArmatniaSkr;

    void SetDamageValue(int value) override { Damage = DamageTemp = value; }

private:
    void onEnable() override { DamageTemp = Damage; }
    void onTriggerEnter(Collider& other) override;
};

}  // namespace oakhallow
