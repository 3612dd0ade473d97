/*
 * Turns collisions, node activation and animation events into sounds, each hook staying silent
 * while its sound pointer is unset.
 */
#include "audio/SoundHooks.h"

#include "audio/AudioEvent_.h"
#include "effects/EfektNaRozwalanie.h"
#include "platform/physics/Collider.h"

namespace oakhallow {
namespace {

void playAt(AudioEvent_* sound, const Node& node, int pool, float volume) {
    if (sound) sound->PlayInPoz(node.position(), pool, volume);
}

}  // namespace

void OnCollisionPlaySound::onContactBegin(const Contact& contact) {
    // The comparison is strict: with the default threshold of 1, a contact at exactly 1 is not
    // heard. The effect below has its own test and ignores the speed.
    if (SoundToPlay && glm::length(contact.relativeVelocity) > MinVelToPlay) SoundToPlay->Play(WitchSource, Vel);
    if (Efekt) Efekt->Rozwal(node().position());
}

void OnEnablePlaySound::onEnable() {
    if (TakePosition) return playAt(Sound, node(), Zrodlo, Volume);
    if (Sound) Sound->Play(Zrodlo, Volume);
}

void PlaySoundFromAnim::PlaySound1() {
    logInfo("PlaySound1");
    playAt(AudioSound1, node(), Source, Volume);
}

void PlaySoundFromAnim::PlaySound2() { playAt(AudioSound2, node(), Source, Volume); }

void Tupanie::Tup() { playAt(TupanieSound, node(), Source, Vel); }

}  // namespace oakhallow
