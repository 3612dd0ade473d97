#pragma once

#include <vector>

#include "combat/DamageDealer.h"

namespace oakhallow {

class AudioEvent_;
class BehaviourTree;
class EfektNaRozwalanie;
class ParticleSystem;

/// Spawns projectiles at its muzzle, pointing along the line of fire.
class Shooter : public DamageDealer {
public:
    AudioEvent_* SoundFire = nullptr;
    Ref<Node> Lufa;          ///< The muzzle.
    Ref<Node> CelKier;       ///< A point further along the line of fire.
    Ref<Node> Pocisk;        ///< The projectile's template.
    float KierAngle = 0;     ///< Degrees added to the line of fire.
    float angle = 0;         ///< Of the last shot.
    bool SetDamage = false;  ///< Writes `Damage` into each projectile.

protected:
    void shoot();
    void playShot(int source, float volume) const;
};

/// Shoots at a steady pace for as long as it is switched on.
class SpamPociskCoJakisCzas : public Shooter {
public:
    float CoIleStrzal = 2;  ///< Seconds between two shots.
    float StartDeley = 1;   ///< Seconds before the first.
    int SourceSound = 1;
    float VolumeSound = 1;
    Ref<ParticleSystem> MuzzleFefect;                     ///< Optional.
    std::vector<Ref<Node>> ObiektyDoWylaczeniaPoStrzale;  ///< Hidden for half a period after each shot.

    void Fire();

private:
    void onEnable() override { start(CoJakisCzasFire()); }

    /// Fires every so often.
    Routine CoJakisCzasFire();
};

/// Shoots at its tree's target when an animation says so.
class FireArrowFromAnim : public Shooter {
public:
    int Source = 1;
    float Volume = 1;
    Ref<BehaviourTree> Bh;             ///< Optional. Without a target, the last aim point stays.
    Ref<ParticleSystem> MuzzleFefect;  ///< Optional.
    Vec2 RandAddToCel{};               ///< Least and most that each coordinate of the aim point is off by.

    void Fire();
};

/// Shoots along the line of fire when an animation says so.
class FireBulletFromAnim : public Shooter {
public:
    Ref<ParticleSystem> MuzzlePart;  ///< Optional.

    void Fire();
};

/// Switches a hit trigger on for a moment when an animation says so.
class OnFireWlaczHitTriger : public Component {
public:
    AudioEvent_* AudioFire = nullptr;
    Ref<Node> TrigerDOWlaczenia;  ///< Carries the trigger.
    float TimeT = 0.1f;           ///< Seconds that it stays on.

    void Fire();

private:
    void onDisable() override { TrigerDOWlaczenia->setActive(false); }

    /// Switches the trigger off after that moment.
    Routine WylNaChwile();
};

/// Marks a cannon.
class Armata : public Component {};

}  // namespace oakhallow
