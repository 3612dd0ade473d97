/*
 * Plays music, the ambient loop and jingles. Music either fades on one source by its volume, or
 * crosses between two sources through mixer snapshots, with JakiSnap recording which snapshot was
 * asked for last. Routines that wait look at JakiSnap again afterwards, so that a newer request is
 * not undone by an older one. The ambient loop keeps its own record of the clip last wanted.
 */
#include "audio/AudioManager.h"

#include "flow/GameMenager.h"

namespace oakhallow {
namespace {

constexpr float musicVolume = 0.6f;
constexpr float fadeSeconds = 1;

void playClip(AudioSource& source, const AudioClip& clip) {
    source.clip = clip;
    source.play();
}

/// Stops a source and lets its clip go.
void release(AudioSource& source) {
    source.stop();
    source.clip = {};
}

}  // namespace

void AudioManager::LoadAddressable_MusicAndPlay(const std::string& track, bool Loop) {
    // Without this, a fade still running from StopMusic would pull the volume down against the new
    // one.
    musicFade_.kill();
    MusicSource->loop = Loop;
    playClip(*MusicSource, track.empty() ? AudioClip() : AudioClip::stream(track));
    musicFade_ = tweenField(MusicSource, &AudioSource::volume, musicVolume, fadeSeconds);
}

void AudioManager::StopMusic() {
    musicFade_.kill();
    musicFade_ = tweenField(MusicSource, &AudioSource::volume, 0, fadeSeconds).onComplete(this, [this] {
        release(*MusicSource);
    });
}

void AudioManager::TestMusix() { LoadAddressable_MusicAndPlay(MMm, false); }

Tween AudioManager::fadeAmbient(float volume) {
    AmientTween.kill();
    return AmientTween = tweenField(AmbientSounds, &AudioSource::volume, volume, fadeSeconds);
}

// A silent source starts the loop at once. Say A plays and B is asked for: A fades out, and B is
// to start when it ends. If A is asked for again before that, it is still the source's clip, so it
// just fades back up. Asking again for the loop already wanted changes nothing, not even its
// volume.
void AudioManager::WlaczAmientSound(const AudioClip& NewSound, float VolumeT) {
    if (!AmbientSounds->isPlaying()) return PlayNewAmbientSound(NewSound, VolumeT);
    if (std::exchange(wantedAmbient_, NewSound) == NewSound) return;
    if (AmbientSounds->clip == NewSound) {
        fadeAmbient(VolumeT);  // It was on its way out.
    } else {
        fadeAmbient(0).onComplete(this, [=, this] { PlayNewAmbientSound(NewSound, VolumeT); });
    }
}

void AudioManager::PlayNewAmbientSound(const AudioClip& NewSound, float VolumeT) {
    wantedAmbient_ = NewSound;
    playClip(*AmbientSounds, NewSound);
    fadeAmbient(VolumeT);
}

void AudioManager::WylaczAmbiensSound() {
    // Forgetting the wanted loop lets a request for the same one during this fade count as new and
    // bring it back.
    wantedAmbient_ = {};
    fadeAmbient(0).onComplete(this, [this] { release(*AmbientSounds); });
}

void AudioManager::LoadMusic(const std::string& Sciezka) {
    if (GameMenager::instance->MusicTemp) start(switchMusic(Sciezka, JakiSnapShoot::Music));
}

void AudioManager::LoadMusicAction(const std::string& Sciezka) {
    start(switchMusic(Sciezka, JakiSnapShoot::MusicAction));
}

// Starts the new track beside the old one and stops the old one after the crossfade. If Music is
// asked for at 0 s and MusicAction at 0.5 s, the first routine wakes at 1 s, sees that JakiSnap
// has changed and leaves the action source playing; the second stops the other at 1.5 s.
Routine AudioManager::switchMusic(std::string path, JakiSnapShoot to) {
    const bool action = to == JakiSnapShoot::MusicAction;
    playClip(*(action ? MusicActionSource : MusicSource), AudioClip::stream(path));
    (action ? SnapMusicActionOn : SnapMusicOn).transitionTo(fadeSeconds);
    JakiSnap = to;
    co_await realSeconds(fadeSeconds);
    if (JakiSnap == to) (action ? MusicSource : MusicActionSource)->stop();
}

void AudioManager::WylaczMuzeZa(float FadeOutTIme) { start(WylaczMuzykeZa(FadeOutTIme)); }

Routine AudioManager::WylaczMuzykeZa(float fadeTime) {
    SnapMusicOff.transitionTo(fadeTime);
    JakiSnap = JakiSnapShoot::MusicOff;
    co_await realSeconds(fadeTime);
    // A source whose music was asked for again during the fade plays on.
    if (JakiSnap != JakiSnapShoot::Music) MusicSource->pause();
    if (JakiSnap != JakiSnapShoot::MusicAction) MusicActionSource->pause();
}

void AudioManager::WlaczZaPauzowanaMuze() {
    if (JakiSnap == JakiSnapShoot::Music) MusicSource->play();
    if (JakiSnap == JakiSnapShoot::MusicAction) MusicActionSource->play();
}

bool AudioManager::musicSnapshotInForce() const {
    return JakiSnap == JakiSnapShoot::Music || JakiSnap == JakiSnapShoot::MusicAction;
}

void AudioManager::PauzeTheMusic() {
    if (musicSnapshotInForce()) MusicActionSource->pause();
}

void AudioManager::PlayTheMusic() {
    if (musicSnapshotInForce()) MusicActionSource->play();
}

void AudioManager::WlaczMuzykeDoSklepu() {
    JakiBylSnapSchotPrzedSklepem = JakiSnap;
    LoadMusic(menuTracks.front());
}

// If the music was off or a jingle was in force before the store, neither line applies and the
// store's track stays.
void AudioManager::WlaczMuzykePoSklepie() {
    if (JakiBylSnapSchotPrzedSklepem == JakiSnapShoot::MusicAction) LoadMusicAction("Muzyka/m1");
    if (JakiBylSnapSchotPrzedSklepem == JakiSnapShoot::Music) LoadMusic(pickSound(menuTracks));
}

void AudioManager::PlayJingleSound(const std::string& sciezk, float Mnoznik) { start(JingleE(sciezk, Mnoznik)); }

// The factor sets when the music returns: at 0.5, a jingle of 10 seconds ducks it for 5. JakiSnap
// stays as it was, so the kind of music is not forgotten.
Routine AudioManager::JingleE(std::string path, float lengthFactor) {
    SnapJingle.transitionTo(0.5f);
    playClip(*JingleSource, AudioClip::stream(path));
    co_await seconds(JingleSource->clip.length() * lengthFactor);
    SnapNomral.transitionTo(0.5f);
}

void AudioManager::PlayJingleNaKoniecWalki() { start(endOfFightJingle("Muzyka/35", 0.5f, 2)); }

void AudioManager::PlayJingleNaKoniecWalki30() { start(endOfFightJingle("Muzyka/30", 0.1f, 0.1f)); }

// Unlike JingleE, this leaves the mixer ducked and JakiSnap at Jingle, until a later request
// changes them. A music switch still waiting then stops no source.
Routine AudioManager::endOfFightJingle(std::string path, float duckTime, float delay) {
    SnapJingle.transitionTo(duckTime);
    JakiSnap = JakiSnapShoot::Jingle;
    const AudioClip jingle = AudioClip::stream(path);
    co_await realSeconds(delay);
    playClip(*JingleSource, jingle);
}

}  // namespace oakhallow
