#pragma once

#include <vector>

#include "combat/DamageDealer.h"

namespace oakhallow {

class Animator;
class AudioEvent_;
class BehaviourTree;
class EfektNaRozwalanie;
class Klocek;
class ParticleSystem;

/// An archer's window, looking along its x axis. It wakes when its block is placed, unless it then looks up or down.
class OknoLucznik : public Component {
public:
    Ref<Klocek> KloceSkr;
    Ref<BehaviourTree> Bh;
    Ref<Node> IkonNieAktywny;  ///< Warns that the window looks up or down.

    /// Keeps a window that looks along `dir` the right way up.
    void SetRotation(Vec2 dir);
    /// Switches the window off.
    void Usun() { node().setActive(false); }

private:
    void onEnable() override;

    /// The steered block has turned.
    void ObrcamKlocek();
    /// Its block is placed.
    void KloceSkr_OnOsadzony();
};

/// Leaves a blob where the tar of its particle system lands, one at a time.
class ParColis_Smola : public DamageDealer {
public:
    Ref<Node> PrefabBombaSmola;           ///< The blob's template.
    PooledRef Zesp;                       ///< The last blob.
    std::vector<Ref<Node>> SmolaNaBoki;   ///< What splashes sideways, once an attack.
    bool ZespamowanaSmolaNaboki = false;  ///< This attack has splashed.

    /// A drop has landed.
    void land(Vec2 point);

private:
    void onEnable() override;
};

/// A window that pours tar every few seconds once its block is placed.
class SmolaOkno : public Component {
public:
    float Przerwa = 3;  ///< Seconds between two attacks.
    Ref<Klocek> KlocekSkr;
    Ref<Animator> Anim;
    Ref<Node> SpamPoz;             ///< Where `Efekt` plays.
    Ref<EfektNaRozwalanie> Efekt;  ///< Optional.
    AudioEvent_* SoundStart = nullptr;
    Ref<ParticleSystem> Part;  ///< The tar.
    Ref<ParColis_Smola> ParColis_SmolaSkr;

    /// Pours; an event of the attack animation.
    void Atak();

private:
    void onEnable() override;

    void KlocekSkr_OnKlocekOsadzony() { start(StartSpamowanie()); }
    /// Asks for the attack animation again and again.
    Routine StartSpamowanie();
};

}  // namespace oakhallow
