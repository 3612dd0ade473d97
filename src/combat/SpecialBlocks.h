#pragma once

#include "combat/DamageDealer.h"

namespace oakhallow {

class EfektNaRozwalanie;
class Klocek;

/// Fires from the steered block while the player touches the screen, until its shots or its time are used up.
class OnTouchSpam : public DamageDealer {
public:
    float FireRate = 0.2f;                         ///< Seconds between two shots.
    Ref<Node> PrefaBToSpam;                        ///< The projectile's template.
    int IlePociskow = 30;                          ///< Shots left.
    Ref<Klocek> KlocekMatka;                       ///< The block that carries it; optional.
    Ref<EfektNaRozwalanie> EfektNaKoniec;          ///< After the last shot; optional.
    Ref<EfektNaRozwalanie> EfektNaSpam;            ///< At each shot; optional.
    float WylaczPoCzasi = 15;                      ///< The block's lifetime in seconds.
    bool SamoStrzelaniePoPierwszymDotyku = false;  ///< After the first touch it fires by itself.
    bool PierwszyDotyk = false;                    ///< That touch has come.

private:
    void onEnable() override;

    Routine MyUpdate();
    /// Ends a block that has stayed too long.
    Routine WylaczJesliJestZaDlugoNaScenie();
    void fire();
};

/// Drops its load when the player first lets go of its block.
class SpamOnFirstUp : public Component, public ISetDamage, public ISetRange {
public:
    Ref<Klocek> KloceSkr;
    Ref<Node> ObiektToSpam;              ///< The load's template.
    Ref<EfektNaRozwalanie> EfektNaSpam;  ///< Optional.
    bool SkasujKlocek = true;            ///< The block goes too.
    bool PrzekazDamage = false;          ///< Hands the damage on to the load.
    int DamageDoPrzekazania = 0;
    bool PrzekazRange = false;  ///< Hands the range on to the load.
    float RangeDoPrzekazania = 0;

    int DamageValue() const override { return DamageDoPrzekazania; }
    void SetDamageValue(int value) override { DamageDoPrzekazania = value; }
    float RangeValue() const override { return RangeDoPrzekazania; }
    void SetRangeValue(float value) override { RangeDoPrzekazania = value; }

    /// The player has let go of `Kloc`.
    void Spam(Ref<Klocek> Kloc);

private:
    void onEnable() override;
};

}  // namespace oakhallow
