#pragma once

#include <vector>

#include "combat/Rycerz.h"

namespace oakhallow {

/// Kills the attached units together with their owner.
class OnDeath_TurnOfRyc : public Component {
public:
    Ref<Life_> life;
    std::vector<Ref<Rycerz>> Rycerze;

private:
    void onEnable() override;
};

/// "Death of old age": kills the unit in the end, so that no level lasts for ever.
class SmiercOdStarosci : public Component {
public:
    int PoIluSekundach = 600;  ///< The lifetime in seconds.
    int IlePozsotalo = 0;      ///< Seconds left.

private:
    void onEnable() override { start(age()); }
    Routine age();
};

/// Draws out the death of a big unit in a string of explosions.
class LongDeath : public Component {
public:
    Ref<class Rycerz> Rycerz;      ///< Found at creation.
    std::vector<Ref<Node>> Parts;  ///< Where the explosions go off.
    float TimeToDestroy = 5;
    Ref<Life_> LifeSkr;                                     ///< Found at creation.
    Vec2 RandTimeExplo{0.2f, 0.5f};                         ///< Least and most seconds between explosions.
    std::vector<Ref<EfektNaRozwalanie>> RandEfRozPrzedWyb;  ///< The explosions to pick from.
    bool TrygajRigPodczasExplozji = true;                   ///< Each of them kicks the body.
    Vec2 ForceTrygania{4, 8};                               ///< Least and most impulse of a kick, on each axis.
    std::vector<Ref<EfektNaRozwalanie>> Wybuch;             ///< The final explosions.
    bool Umieram = false;                                   ///< The dying has begun.

    /// Starts the dying, once.
    void StartUmieranie();
    /// Fills `Wybuch` from the descendants whose names begin with "DeathEfect".
    void FindDeathEfect();

private:
    void onCreate() override;
    void onEnable() override;

    Routine die();
    void explodeOnePart();
};

}  // namespace oakhallow
