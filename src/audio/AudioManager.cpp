/*
 * Builds the game's audio sources and plays effects on them. Four pools are used in rotation, and
 * the play methods set up the next source and start it. Clips loaded by path are also held in a
 * list, which is emptied now and then so that it cannot grow without end.
 */
#include "audio/AudioManager.h"

#include "platform/render/Camera.h"

namespace oakhallow {
namespace {

constexpr int loadsBetweenCleanUps = 300;

AudioSource& addSource(Node& parent, const std::string& name, const AudioGroup* group, float volume = 1,
                       bool loop = false) {
    AudioSource& source = parent.addChild(name).add<AudioSource>();
    source.group = group;
    source.volume = volume;
    source.loop = loop;
    return source;
}

}  // namespace

RandomGenerator& soundRandom() {
    static RandomGenerator draws;
    return draws;
}

Ref<AudioSource> AudioManager::SourcePool::rotate(int count) {
    // last starts at 0, so a fresh pool hands out 1, 2, 3, 4, then 0. With a smaller count, a last
    // beyond it wraps to 0.
    last = last < count - 1 ? last + 1 : 0;
    return sources.at(static_cast<std::size_t>(last));
}

void AudioManager::onCreate() {
    if (!instance) instance = this;
    StworzObiekty();
}

void AudioManager::onStart() {
    if (const Ref<Camera> Kam = Camera::main()) Audio::setListener(Kam->node());
}

void AudioManager::StworzObiekty() {
    // These four hang from the scene's root and the pools from this node; UsunObiekty destroys the
    // pools' sources alone.
    MusicSource = addSource(sceneRoot(), "_MusicSource", MusicGroup, 1, true);
    MusicActionSource = addSource(sceneRoot(), "_AudioAction", MusicActionGroup, 0.5f, true);
    JingleSource = addSource(sceneRoot(), "_AudioJingle", JingleGroup);
    AmbientSounds = addSource(sceneRoot(), "_AmibientSource", nullptr, 0.5f, true);
    for (std::size_t i = 0; i < poolSize; ++i) {
        for (std::size_t pool = 0; pool < pools_.size(); ++pool) {
            pools_[pool].sources[i] = addSource(node(), fmt::format("Audio{}_{}", pool + 1, i), FxGroup);
        }
    }
}

void AudioManager::UsunObiekty() {
    for (const SourcePool& pool : pools_) {
        for (const Ref<AudioSource>& source : pool.sources) destroy(source);
    }
}

// A pool outside 1 to 4 makes at throw.
Ref<AudioSource> AudioManager::nextSource(int pool) { return pools_.at(static_cast<std::size_t>(pool - 1)).rotate(); }

Ref<AudioSource> AudioManager::Audio4Source() {
    const Ref<AudioSource> source = nextSource(4);
    source->volume = source->pitch = 1;
    return source;
}

void AudioManager::playOn(Ref<AudioSource> source, const AudioClip& clip, float pitch, float volume) {
    source->clip = clip;
    source->pitch = pitch;
    source->volume = volume;
    // Pool sources are shared, and SimpleAudioEvent::PlayInPoz may have left this one positional.
    source->positional = false;
    source->play();
}

void AudioManager::Audio4S_3D(const AudioClip& a, float pichx, Vec2 poz) {
    const Ref<AudioSource> source = nextSource(4);
    source->node().setPosition(poz);
    source->clip = a;
    source->pitch = pichx;
    source->play();
}

void AudioManager::Audio2StringArrayRand(const std::vector<std::string>& StringArray, float pichx, float Volume) {
    if (!StringArray.empty()) Audio2S(loadCounted(pickSound(StringArray)), pichx, Volume);
}

void AudioManager::AudioRandom(const AudioClip& clip1, const AudioClip& clip2, const AudioClip& clip3, int ktoreZrodlo,
                               float Volum) {
    const AudioClip clip = pickSound(std::array{clip1, clip2, clip3});
    const float pitch = soundRandom().range(0.832f, 1.111f);
    if (ktoreZrodlo < 1 || ktoreZrodlo > 3) return;
    playOn(pools_[static_cast<std::size_t>(ktoreZrodlo - 1)].rotate(3), clip, pitch, Volum);
}

void AudioManager::SetLicznik(int count) {
    LicznikT = count;
    // The 301st load empties the list and starts the count again at 0.
    if (count <= loadsBetweenCleanUps) return;
    LicznikT = 0;
    loadedByPath_.clear();
}

AudioClip AudioManager::loadCounted(const std::string& path) {
    // Copies the clip out of the list, since SetLicznik may clear it. A path loaded twice counts
    // twice.
    AudioClip clip = loadedByPath_.emplace_back(AudioClip::load(path));
    SetLicznik(Licznik() + 1);
    return clip;
}

// path is taken by value because the routine goes on after its caller's string may be gone. The
// source is picked after the wait, so that the rotation follows the order of playing.
Routine AudioManager::playPath(int pool, std::string path, float pitch, float volume) {
    const AudioClip loading = AudioClip::loadInBackground(path);
    co_await nextFrame();
    playOn(nextSource(pool), loadCounted(path), pitch, volume);
}

}  // namespace oakhallow
