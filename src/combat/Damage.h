#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace oakhallow {

class Node;

/// Holds the kinds of damage.
struct RodzajeObrazenia {
    enum class Rodzaj {
        Pocisk,                 ///< A plain hit.
        Spalenie,               ///< Sets the unit on fire.
        ImpaktBomba,            ///< A blast.
        Smola,                  ///< Covers the unit in tar.
        Ice,                    ///< Freezes the unit.
        Czar1,                  ///< Freezes it briefly, by a spell.
        Ciche,                  ///< Silent: no number, no hurt sound.
        CicheZpkzaniemPunktow,  ///< Silent, but the number shows.
    };
};
using DamageKind = RodzajeObrazenia::Rodzaj;

/// Everything that can be hit.
class ITakeDamage {
public:
    /// The side that it fights for.
    virtual int ID() const = 0;
    virtual int Life() const = 0;
    /// `Ja` is the hitter. The sign of `Dir.x` picks the side to which `ForceToOdrzut` throws a corpse.
    virtual void TakeDamage(Ref<Node> Ja, Vec2 Dir, int damage, Vec2 ForceToOdrzut, DamageKind Obrazenia) = 0;

protected:
    ~ITakeDamage() = default;
};

/// Whatever deals damage or hands it on. Whoever spawns or sets it up writes the value.
class ISetDamage {
public:
    virtual int DamageValue() const = 0;
    virtual void SetDamageValue(int value) = 0;

protected:
    ~ISetDamage() = default;
};

/// Whatever has an area of effect or hands one on.
class ISetRange {
public:
    virtual float RangeValue() const = 0;
    virtual void SetRangeValue(float value) = 0;

protected:
    ~ISetRange() = default;
};

/// The node's first component that can be hit, or null. For use at once; keep the node instead.
ITakeDamage* damageable(Ref<Node> node);

/// Write the value into the node's first component that takes one. A node without one is left alone.
void passDamage(Ref<Node> node, int damage);
void passRange(Ref<Node> node, float range);

}  // namespace oakhallow
