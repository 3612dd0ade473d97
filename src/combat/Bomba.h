#pragma once

#include <vector>

#include "combat/DamageDealer.h"

namespace oakhallow {

class Klocek;
class ParticleSystem;
class SpriteRenderer;

/// A blast that grows, and hits everything it reaches once. It takes its size and time from the helper asset.
class Bomba : public Component, public ISetDamage, public ISetRange {
public:
    int MyId = 0;
    float StartSize = 0.1f;
    float EndSize = 1;
    float time = 0.5f;
    int DamageMoc = 0;              ///< The damage.
    LayerMask WarstwyKtoreWidzi{};  ///< What it hurts.
    Color StartColor = Color::white();
    Ref<SpriteRenderer> SpriteR;     ///< Optional.
    std::vector<Ref<Node>> OBiekty;  ///< What this blast has hit.
    Vec2 ForceToOdrzut{5, 5};        ///< The knock-back.
    DamageKind RodzajOBrazenia = DamageKind::ImpaktBomba;
    Ref<ParticleSystem> MyPartikle;  ///< Optional; the blast stays until it has run.
    Ref<Node> BomaPArtToSkale;       ///< Optional; grows with the blast.

    int DamageValue() const override { return DamageMoc; }
    void SetDamageValue(int value) override { DamageMoc = value; }
    float RangeValue() const override { return EndSize; }
    void SetRangeValue(float value) override { EndSize = value; }

private:
    void onEnable() override;
    void onDisable() override { growth_.kill(); }
    void onTriggerEnter(Collider& other) override;

    /// The blast has reached its full size.
    void NaKoniec();

    Tween growth_;
};

/// A bomb: sets off one blast when it touches something on the castle's grid, and takes its block with it.
class BombaSpamer : public Component, public ISetRange, public ISetDamage {
public:
    LayerMask WarstwaZKtoraKoliduje{};  ///< What sets it off.
    Ref<Node> BombaDoZesp;              ///< The blast's template.
    Ref<Klocek> KlocekMatka;            ///< The block that carries it; optional.
    bool Koniec = false;                ///< It has gone off.
    float SizeBomba = 1;
    float TimeBomba = 0.2f;
    int DamageBomba = 5;
    float OffsetY = 0.1f;

    float RangeValue() const override { return SizeBomba; }
    void SetRangeValue(float value) override { SizeBomba = value; }
    int DamageValue() const override { return DamageBomba; }
    void SetDamageValue(int value) override { DamageBomba = value; }

    /// Sets the blast off.
    void Zesp();

private:
    void onEnable() override { Koniec = false; }
    void onTriggerEnter(Collider& other) override;
};

}  // namespace oakhallow
