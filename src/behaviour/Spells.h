#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

class BehaviourTree;
class EfektNaRozwalanie;

/// A wizard's cast: switched on, it sends out a fan of spells and switches itself off. His tree rests meanwhile.
class SpamerCzarow : public Component {
public:
    Ref<Node> CzarToSpam;     ///< The spell's template.
    float Pzerwa = 0.1f;      ///< Seconds before the fan.
    int IleSet = 36;          ///< Spells in the fan.
    float IIleZwikeszac = 5;  ///< Degrees between two of them.
    Ref<BehaviourTree> Bh;
    Event<> NaKoniec;  ///< The cast is over.

    /// Casts again.
    void SpamCzar() { start(SpamowanieE()); }

private:
    void onEnable() override { SpamCzar(); }

    Routine SpamowanieE();
};

/// A spell: drifts along its x axis until it is above a target that no other spell has claimed, and dives onto it.
class Czar : public Component {
public:
    LayerMask WarstwyKtoreWidzi{};  ///< What it looks for.
    Ref<Node> Target;
    bool FazaLotu = true;  ///< Still drifting.
    float SpeedFly = 1;
    Ref<EfektNaRozwalanie> NaNamierzenie;  ///< On claiming a target; optional.
    Ref<EfektNaRozwalanie> EfektNaRozw;    ///< On the hit; optional.

private:
    void onEnable() override { FazaLotu = true; }
    void onFrame() override;
    void onDisable() override;

    void diveOnto(Node& target);
    void strike();

    Tween TweenRot;      ///< The dive.
    int targetUse_ = 0;  ///< Tells the claimed unit from a later one in the same pooled node.
};

}  // namespace oakhallow
