#pragma once

#include <vector>

#include "platform/audio/Audio.h"

namespace oakhallow {

struct RangedFloat {
    float minValue = 0;
    float maxValue = 0;
};

/// A sound effect. `WitchSource` names one of the sound manager's pools, 1 to 4; any other number means the source
/// that this sound used last. `Vel` is the volume.
class AudioEvent_ {
public:
    virtual ~AudioEvent_() = default;

    /// Plays on a source of the caller's.
    virtual void PlayTest(AudioSource& Source, float Vel) = 0;
    /// Plays from the middle.
    virtual void Play(int WitchSource, float Vel) = 0;
    /// Plays from a place in the world.
    virtual void PlayInPoz(Vec2 Poz, int WitchSource, float Vel) = 0;
};

/// One of a few clips, at a random pitch or at one that climbs from play to play.
class SimpleAudioEvent : public AudioEvent_ {
public:
    std::vector<AudioClip> clips;
    RangedFloat pitch;
    bool PiczujSchodkowo = false;  ///< Plain plays climb in steps.
    float PiczujOd = 0.8f;         ///< The pitch of step 0.
    int IleStopni = 5;             ///< The highest step.
    float OIlePiczuj = 0.1f;       ///< What each step adds.
    int PiczIndex = 0;             ///< The current step.
    Ref<AudioSource> source;       ///< Where it played last.

    void PlayTest(AudioSource& Source, float Vel) override;
    void Play(int WitchSource, float Vel) override;
    void PlayInPoz(Vec2 Poz, int WitchSource, float Vel) override;

private:
    bool takeSource(int pool);
    float nextSteppedPitch();
    void playOn(AudioSource& target, float volume, bool stepped);
};

}  // namespace oakhallow
