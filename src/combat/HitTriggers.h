#pragma once

#include <string>
#include <vector>

#include "combat/DamageDealer.h"

/// What deals damage when its trigger touches something.
///
/// The piercing ones strike with their whole budget, and keep what the target's hit points did not use up.
namespace oakhallow {

class AudioEvent_;
class EfektNaRozwalanie;

/// What is left of `budget` after a hit on something that had `life` hit points.
inline int leftOver(int budget, int life) { return std::max(budget - std::max(life, 0), 0); }

/// What the collider's node offers to hit, if its layer is one of `mask`; otherwise null.
ITakeDamage* victimIn(LayerMask mask, const Collider& other);

/// A piercing projectile. `Damage` is its budget, so the shooter has to set it for every flight.
class PociskOnTriger : public DamageDealer {
public:
    LayerMask Wrogowie{};  ///< Enemies.
    LayerMask Walls{};
    Ref<EfektNaRozwalanie> EfektNaWallHit;
    Ref<EfektNaRozwalanie> EfektNaEnemyHit;
    Vec2 ForceToOdrzut{};                            ///< The knock-back.
    DamageKind JakieObrazenie = DamageKind::Pocisk;  ///< The kind of damage.

    /// Despawns it.
    void Usun();

private:
    void onTriggerEnter(Collider& other) override;
};

/// An arrow: pierces, and stays stuck in what stops it.
class ArrowTrigger : public DamageDealer {
public:
    AudioEvent_* HitGround = nullptr;
    AudioEvent_* HitEnemy = nullptr;
    bool NiePorownujID = false;  ///< Hits its own side too.
    int MyId = 0;
    LayerMask Wrogowie{};             ///< Enemies.
    LayerMask GroundAndSciany{};      ///< Ground and walls.
    int DamageTemp = 0;               ///< The budget of this flight.
    Vec2 Odrzut{0.4f, 1};             ///< The knock-back.
    bool UseImpaktFizzSkrpt = false;  ///< Pushes the bodies around a hit.
    Ref<Node> PrefabArrowAnim;        ///< The stuck arrow.
    Vec2 StartPoz{};
    bool EfektNaHitWrogaB = false;  ///< Plays `EfektNaHitWroga` on touching an enemy.
    Ref<EfektNaRozwalanie> EfektNaHitWroga;
    DamageKind RodzajObrazenia = DamageKind::Pocisk;

    void SetDamageValue(int value) override { Damage = DamageTemp = value; }
    /// Leaves an arrow stuck in the node, if that can hold one.
    void SpawnArrowAnim(Node& Obiekt);

private:
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;

    void touchEnemy(Node& enemy);
    void strike(Node& enemy, ITakeDamage& victim, Vec2 direction);
};

/// A blow. It has a fresh budget each time it is enabled.
class HitOnTriger : public DamageDealer {
public:
    int DzialajCoIle = 1;      ///< Only every so many contacts do damage.
    int DzialajCoIleTemp = 1;  ///< Contacts until the next that does.
    int MyId = 0;
    LayerMask layerMask{};
    int TemDamage = 0;  ///< The budget.
    DamageKind RodzajObrazen = DamageKind::Pocisk;
    Vec2 Odrzut{};                                ///< The knock-back.
    Ref<EfektNaRozwalanie> EfektNaTakeHitPrefab;  ///< Optional.

    void SetDamageValue(int value) override { Damage = TemDamage = value; }

private:
    void onCreate() override { DzialajCoIleTemp = Random::range(1, DzialajCoIle); }
    void onEnable() override { TemDamage = Damage; }
    void onTriggerEnter(Collider& other) override;
};

/// Bursts on the first contact, leaving other things behind.
class SpamOnTriger : public DamageDealer {
public:
    SpamOnTriger() : DamageDealer(20) {}

    std::string PoolName = "P";
    std::vector<Ref<Node>> PrefabToSpam;
    Ref<EfektNaRozwalanie> EfektNaTiger;  ///< Optional.
    LayerMask WarstwaKolizji{};           ///< What bursts it.

    /// Spawns the templates.
    void Spam();

private:
    void onTriggerEnter(Collider& other) override;
};

/// Tars whoever touches it; it has no budget.
class SmolaTriger : public DamageDealer {
public:
    LayerMask MaskaWrogow{};  ///< Enemies.

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace oakhallow
