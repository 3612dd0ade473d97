#pragma once

#include "platform/scene/Scene.h"

namespace oakhallow {

class AudioEvent_;
class EfektNaRozwalanie;

/// Plays a sound on every collision that is hard enough, and an effect on every one.
class OnCollisionPlaySound : public Component {
public:
    AudioEvent_* SoundToPlay = nullptr;
    int WitchSource = 1;     ///< The pool.
    float Vel = 1;           ///< The volume.
    float MinVelToPlay = 1;  ///< The speed that a collision must exceed to be heard.
    Ref<EfektNaRozwalanie> Efekt;

private:
    void onContactBegin(const Contact& contact) override;
};

/// Plays a sound whenever its node appears.
class OnEnablePlaySound : public Component {
public:
    AudioEvent_* Sound = nullptr;
    int Zrodlo = 0;  ///< The pool.
    bool TakePosition = false;
    float Volume = 1;

private:
    void onEnable() override;
};

/// Two sounds for animation events to call.
class PlaySoundFromAnim : public Component {
public:
    AudioEvent_* AudioSound1 = nullptr;
    AudioEvent_* AudioSound2 = nullptr;
    int Source = 1;  ///< The pool.
    float Volume = 1;

    void PlaySound1();
    void PlaySound2();
};

/// Footsteps, for animation events to call.
class Tupanie : public Component {
public:
    AudioEvent_* TupanieSound = nullptr;
    int Source = 1;  ///< The pool.
    float Vel = 1;   ///< The volume.

    /// One step.
    void Tup();
};

}  // namespace oakhallow
