/*
 * Plays a sound effect by taking a source, drawing one of the clips and setting volume and pitch.
 * Callers check for an empty clip list first, because pickSound throws on one.
 */
#include "audio/AudioEvent_.h"

#include "audio/AudioManager.h"

namespace oakhallow {

void SimpleAudioEvent::PlayTest(AudioSource& Source, float Vel) {
    if (!clips.empty()) playOn(Source, Vel, false);
}

void SimpleAudioEvent::Play(int WitchSource, float Vel) {
    if (!takeSource(WitchSource)) return;
    source->positional = false;
    playOn(*source, Vel, PiczujSchodkowo);
}

void SimpleAudioEvent::PlayInPoz(Vec2 Poz, int WitchSource, float Vel) {
    if (!takeSource(WitchSource)) return;
    source->positional = true;
    source->minDistance = 5;
    source->node().setPosition(Poz);
    playOn(*source, Vel, false);
}

bool SimpleAudioEvent::takeSource(int pool) {
    if (clips.empty()) return false;
    // A number outside 1 to 4 keeps the source of the last play; if there is none yet, nothing
    // plays.
    if (pool >= 1 && pool <= 4) source = AudioManager::instance ? AudioManager::instance->nextSource(pool) : nullptr;
    return static_cast<bool>(source);
}

// Steps before it reads, so with the defaults a new sound plays at 0.9, 1.0, up to 1.3, and only
// then at 0.8.
float SimpleAudioEvent::nextSteppedPitch() {
    PiczIndex = PiczIndex < IleStopni ? PiczIndex + 1 : 0;
    return PiczujOd + OIlePiczuj * static_cast<float>(PiczIndex);
}

void SimpleAudioEvent::playOn(AudioSource& target, float volume, bool stepped) {
    target.clip = pickSound(clips);
    target.volume = volume;
    target.pitch = stepped ? nextSteppedPitch() : soundRandom().range(pitch.minValue, pitch.maxValue);
    target.play();
}

}  // namespace oakhallow
