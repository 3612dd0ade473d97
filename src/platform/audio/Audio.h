#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace oakhallow {

namespace detail {
struct ClipData;
struct Voice;
}  // namespace detail

/// A piece of sound from assets/audio, named without its ending, such as "effects/coin". Its samples stay in memory
/// for as long as some clip or source holds it. The empty clip is silent.
class AudioClip {
public:
    AudioClip() = default;

    /// A short sound: it is decoded when it is first played.
    static AudioClip load(const std::string& name);
    /// A short one that is decoded on another thread; a source that is asked to play it starts when it is ready.
    static AudioClip loadInBackground(const std::string& name);
    /// A long one, such as music: each source that plays it reads it from its file, a little ahead of the device.
    static AudioClip stream(const std::string& name);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AudioClip&) const = default;
    std::string name() const;
    /// In seconds.
    float length() const;

private:
    friend class AudioSource;
    std::shared_ptr<detail::ClipData> data_;
};

/// A fader that several sources share.
struct AudioGroup {
    float volume = 1;
};

/// A setting of some faders.
struct AudioSnapshot {
    std::vector<std::pair<AudioGroup*, float>> volumes;

    /// Moves the faders there in real time, taking over from any earlier transition.
    void transitionTo(float seconds) const;
};

/// Plays one clip at a time. Its fields may be changed while it plays.
class AudioSource : public Component {
public:
    AudioClip clip;
    const AudioGroup* group = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    /// Heard from where its node is, instead of from the middle.
    bool positional = false;
    /// A positional source gets quieter beyond this distance from the listener.
    float minDistance = 1;

    AudioSource() = default;
    AudioSource(const AudioSource& original);

    /// From the start of the clip, or on from where it was paused.
    void play();
    void pause();
    void stop();
    /// Follows the frame clock, so that the game runs alike with and without a sound device.
    bool isPlaying() const { return state_ == State::Playing; }

private:
    enum class State { Stopped, Playing, Paused };

    void onLateFrame() override;
    void onDisable() override { stop(); }
    void updateVoice();

    State state_ = State::Stopped;
    AudioClip playing_;
    float secondsPlayed_ = 0;
    std::shared_ptr<detail::Voice> voice_;
};

namespace Audio {

/// Opens the sound device. Without one, or before this, the game runs silent.
void openDevice();
/// Mixes into memory instead, for measuring; see `renderLoopback`.
bool openLoopback();
inline constexpr int loopbackRate = 44100;
/// The next stereo samples of the mix, interleaved.
std::vector<float> renderLoopback(int sampleFrames);
void close();

/// The volume of everything.
void setListenerVolume(float volume);
float listenerVolume();
/// Where positional sources are heard from.
void setListener(Ref<Node> listener);

}  // namespace Audio
}  // namespace oakhallow
