#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Random.h"

namespace oakhallow {

/// Where sounds draw their clips and pitches. Like drawing, they keep a generator apart from the game's, so that a
/// sound that plays sooner, later or not at all never changes a run.
RandomGenerator& soundRandom();

/// One of the list, drawn by `soundRandom`.
template <class List>
auto pickSound(const List& list) {
    if (std::empty(list)) throw std::out_of_range("picked a sound from an empty list");
    return std::begin(list)[soundRandom().range(0, static_cast<int>(std::size(list)))];
}

/// Owns every source that the game plays on: four for long sounds, and four pools of five for effects. A pool is
/// used in rotation, so a burst of sounds cuts off its own oldest and never one of another pool.
class AudioManager : public Component {
public:
    /// Which mixer snapshot is in force.
    enum class JakiSnapShoot { Music, MusicAction, MusicOff, Jingle };

    static inline Ref<AudioManager> instance;

    const AudioGroup *FxGroup = nullptr, *MusicGroup = nullptr, *MusicActionGroup = nullptr, *JingleGroup = nullptr;
    AudioSnapshot SnapNomral, SnapJingle, SnapMusicOff, SnapMusicOn, SnapMusicActionOn;
    JakiSnapShoot JakiSnap = JakiSnapShoot::Music;
    Ref<AudioSource> MusicSource, MusicActionSource, JingleSource, AmbientSounds;
    std::string MMm;                        ///< The track that `TestMusix` plays.
    std::array<std::string, 2> menuTracks;  ///< For after the store; the first is also the store's own.

    // Music, one track at a time. The last request wins.

    void LoadAddressable_MusicAndPlay(const std::string& track, bool Loop);
    /// Fades the music out in a second.
    void StopMusic();
    void TestMusix();

    // The ambient loop.

    /// Fades over to this loop, unless it is the one asked for already.
    void WlaczAmientSound(const AudioClip& NewSound, float VolumeT);
    /// Fades the loop out.
    void WylaczAmbiensSound();
    /// Starts this loop at once and fades to its volume.
    void PlayNewAmbientSound(const AudioClip& NewSound, float VolumeT);

    // The effect pools. `pichx` is a pitch.

    /// The next source of pool 1 to 4.
    Ref<AudioSource> nextSource(int pool);
    Ref<AudioSource> Audio1Source() { return nextSource(1); }
    Ref<AudioSource> Audio2Source() { return nextSource(2); }
    Ref<AudioSource> Audio3Source() { return nextSource(3); }
    /// Handed out at full volume and plain pitch.
    Ref<AudioSource> Audio4Source();
    /// The first source of the first pool.
    Ref<AudioSource> AudioSourceF() const { return pools_[0].sources[0]; }

    void Audio1S(const AudioClip& a, float pichx, float Vol) { playOn(nextSource(1), a, pichx, Vol); }
    void Audio2S(const AudioClip& a, float pichx, float Volum) { playOn(nextSource(2), a, pichx, Volum); }
    void Audio3S(const AudioClip& a, float pichx, float Volum) { playOn(nextSource(3), a, pichx, Volum); }
    void Audio4S(const AudioClip& a, float pichx, float Volum) { playOn(nextSource(4), a, pichx, Volum); }
    /// Moves pool 4's next source to `poz` and plays there as it is.
    void Audio4S_3D(const AudioClip& a, float pichx, Vec2 poz);
    void Audio1FromString(const std::string& path, float pichx, float Volume) {
        start(playPath(1, path, pichx, Volume));
    }
    void Audio2FromString(const std::string& path, float pichx, float Volume) {
        start(playPath(2, path, pichx, Volume));
    }
    void Audio3FromString(const std::string& path, float pichx, float Volume) {
        start(playPath(3, path, pichx, Volume));
    }
    /// Always at pitch 1.
    void Audio4FromString(const std::string& path, float /*pichx*/, float Volume) {
        start(playPath(4, path, 1, Volume));
    }
    /// Plays one of the paths on pool 2.
    void Audio2StringArrayRand(const std::vector<std::string>& StringArray, float pichx, float Volume);
    /// Plays one of three clips on one of the first three sources of pool `ktoreZrodlo`, 1 to 3.
    void AudioRandom(const AudioClip& clip1, const AudioClip& clip2, const AudioClip& clip3, int ktoreZrodlo,
                     float Volum);
    /// Destroys the sources of the pools.
    void UsunObiekty();

    /// How many clips were loaded by path since they were last let go.
    int Licznik() const { return LicznikT; }
    void SetLicznik(int count);

    // Music by path on two sources that the mixer's snapshots switch between, and jingles over it.

    void LoadMusic(const std::string& Sciezka);
    void LoadMusicAction(const std::string& Sciezka);
    /// Fades both music sources out and pauses them.
    void WylaczMuzeZa(float FadeOutTIme);
    /// Plays on with the source that the snapshot in force favours.
    void WlaczZaPauzowanaMuze();
    void PauzeTheMusic();
    void PlayTheMusic();
    /// Changes to the store's track.
    void WlaczMuzykeDoSklepu();
    /// Goes back to the kind of music heard before the store.
    void WlaczMuzykePoSklepie();
    /// Ducks the music for `Mnoznik` times the jingle's length.
    void PlayJingleSound(const std::string& sciezk, float Mnoznik);
    /// The two jingles for the end of a fight.
    void PlayJingleNaKoniecWalki();
    void PlayJingleNaKoniecWalki30();

private:
    static constexpr int poolSize = 5;
    struct SourcePool {
        std::array<Ref<AudioSource>, poolSize> sources;
        int last = 0;

        /// The next of the first `count` sources.
        Ref<AudioSource> rotate(int count = poolSize);
    };

    void onCreate() override;
    void onStart() override;
    /// Builds the sources.
    void StworzObiekty();
    static void playOn(Ref<AudioSource> source, const AudioClip& clip, float pitch, float volume);
    AudioClip loadCounted(const std::string& path);
    Routine playPath(int pool, std::string path, float pitch, float volume);

    Tween fadeAmbient(float volume);
    bool musicSnapshotInForce() const;
    Routine switchMusic(std::string path, JakiSnapShoot to);
    Routine WylaczMuzykeZa(float fadeTime);
    Routine JingleE(std::string path, float lengthFactor);
    Routine endOfFightJingle(std::string path, float duckTime, float delay);

    std::array<SourcePool, 4> pools_;
    std::vector<AudioClip> loadedByPath_;
    int LicznikT = 0;
    Tween musicFade_;
    Tween AmientTween;         ///< The ambient loop's running fade.
    AudioClip wantedAmbient_;  ///< The loop asked for last; empty after a request for silence.
    JakiSnapShoot JakiBylSnapSchotPrzedSklepem = JakiSnapShoot::Music;  ///< The snapshot from before the store.
};

}  // namespace oakhallow
