/*
 * Plays Ogg Vorbis clips through OpenAL, either decoded whole into one buffer or streamed through
 * a small queue. A playing source counts its own time and pushes its settings to its voice every
 * late frame; the same update attaches the clip once its samples are ready, or feeds the stream.
 * Sources that hold the same clip share its data. Without a context the sources still keep time
 * and stop at the clip's end, but make no sound.
 */
#include "platform/audio/Audio.h"

#include <future>
#include <map>

#define AL_ALEXT_PROTOTYPES
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <vorbis/vorbisfile.h>

#include "platform/core/Assets.h"

namespace oakhallow {
namespace {

/// Leaves room for many effects on top of the music; the device's limiter catches the rest.
constexpr float headroom = 0.7f;
/// How far in front of the listener the world lies, so that a sound at the screen's edge is still in both ears.
constexpr float stageDistance = 4;

ALCdevice* device = nullptr;
// Null while nothing is open. The destructors below test it, because OpenAL calls need a current
// context.
ALCcontext* context = nullptr;
float masterVolume = 1;
Ref<Node> listenerNode;

struct Samples {
    std::vector<char> bytes;  ///< 16 bits each, interleaved.
    int channels = 1;
    int rate = 0;
    float seconds = 0;
};

Samples readOgg(const std::string& path, bool headerOnly) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        logError("Missing or unreadable sound file {}", path);
        // The empty result has a length of 0, which makes `AudioSource::play` stop at once.
        return {};
    }
    const vorbis_info& info = *ov_info(&file, -1);
    Samples samples{.channels = info.channels,
                    .rate = static_cast<int>(info.rate),
                    .seconds = static_cast<float>(ov_time_total(&file, -1))};
    if (!headerOnly) {
        // Two bytes for each sample of each channel: one second of stereo at 44100 Hz takes 176400
        // bytes. A negative total is an error code and counts as no samples.
        samples.bytes.resize(
            static_cast<std::size_t>(std::max<ogg_int64_t>(ov_pcm_total(&file, -1), 0) * info.channels * 2));
        // `ov_read` returns only a small piece per call, however large the space offered, so it is
        // called until the buffer is full.
        for (std::size_t filled = 0; filled < samples.bytes.size();) {
            const long read = ov_read(&file, &samples.bytes[filled], static_cast<int>(samples.bytes.size() - filled), 0,
                                      2, 1, nullptr);
            // After an early end the remaining bytes stay 0, which is silence.
            if (read <= 0) break;
            filled += static_cast<std::size_t>(read);
        }
    }
    ov_clear(&file);
    return samples;
}

bool openContext(ALCdevice* opened, std::vector<ALCint> attributes = {}) {
    // The closing 0 ends the attribute list, so callers pass theirs without one.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    device = opened;
    context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        Audio::close();
        return false;
    }
    // A new context starts with its own gain, so the volume set earlier is applied again.
    Audio::setListenerVolume(masterVolume);
    return true;
}

/// A long clip read a little at a time while it plays, so that little more than a second of it is ever decoded. A
/// looping one goes on from its first sample after its last, without a gap.
class Stream {
public:
    explicit Stream(const std::string& path) {
        open_ = ov_fopen(path.c_str(), &file_) == 0;
        if (!open_) {
            logError("Missing or unreadable sound file {}", path);
            return;
        }
        const vorbis_info& info = *ov_info(&file_, -1);
        format_ = info.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        rate_ = static_cast<ALsizei>(info.rate);
        chunk_.resize(static_cast<std::size_t>(framesPerBuffer * info.channels * 2));
        idle_.resize(bufferCount);
        alGenBuffers(bufferCount, idle_.data());
        // `idle_` shrinks and grows as buffers are queued; this copy keeps every name for the
        // destructor.
        buffers_ = idle_;
    }
    ~Stream() {
        if (!open_) return;
        ov_clear(&file_);
        if (context) alDeleteBuffers(bufferCount, buffers_.data());
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    /// Gives back what the source has played, refilled, and starts the source again if it ran dry. A few pieces a call
    /// keep each frame's share of the decoding small.
    void feed(ALuint source, bool loop) {
        if (!open_) return;
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        // Only buffers played to the end may be taken off the queue, and they must be taken off
        // before they can be refilled.
        for (; played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            idle_.push_back(buffer);
        }
        // Two pieces are 8192 frames, about 0.19 seconds at 44100 Hz. That is more than a frame
        // normally plays, so the queue grows over several calls until all 12 buffers, about 1.1
        // seconds, are in use. A buffer that could not be filled stays idle.
        for (int piece = 0; piece < piecesPerFeed && !idle_.empty() && fill(idle_.back(), loop); ++piece) {
            alSourceQueueBuffers(source, 1, &idle_.back());
            idle_.pop_back();
        }
        ALint state = 0;
        ALint queued = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
        // True at the very start and after the queue ran dry. With nothing queued, the clip has
        // ended and the source is left alone.
        if (state != AL_PLAYING && state != AL_PAUSED && queued > 0) alSourcePlay(source);
    }

private:
    static constexpr int bufferCount = 12;
    static constexpr int framesPerBuffer = 4096;  ///< A tenth of a second, about.
    static constexpr int piecesPerFeed = 2;

    /// False once a clip that does not loop has ended.
    bool fill(ALuint buffer, bool loop) {
        std::size_t filled = 0;
        bool rewound = false;
        while (filled < chunk_.size()) {
            const long read =
                ov_read(&file_, &chunk_[filled], static_cast<int>(chunk_.size() - filled), 0, 2, 1, nullptr);
            if (read > 0) {
                filled += static_cast<std::size_t>(read);
                rewound = false;
            } else if (read == OV_HOLE) {
                // A hole is a gap in the data, not the end; reading goes on behind it.
                continue;
            } else if (read == 0 && loop && !rewound && ov_pcm_seek(&file_, 0) == 0) {
                rewound = true;  // Twice in a row means the file holds no samples.
            } else {
                break;
            }
        }
        // A last piece that is only partly full is still played, at its shorter size.
        if (filled == 0) return false;
        alBufferData(buffer, format_, chunk_.data(), static_cast<ALsizei>(filled), rate_);
        return true;
    }

    OggVorbis_File file_{};
    bool open_ = false;
    ALenum format_ = AL_FORMAT_MONO16;
    ALsizei rate_ = 0;
    std::vector<char> chunk_;
    std::vector<ALuint> buffers_;
    std::vector<ALuint> idle_;
};

}  // namespace

struct detail::ClipData {
    std::string name;
    bool streamed = false;
    // Valid only between `loadInBackground` and the upload. Destroying it waits for the decoding
    // thread, so dropping the last holder of a clip can block until that is done.
    std::future<Samples> decoding;
    std::optional<float> seconds;
    // 0 means not uploaded yet, as OpenAL never gives that name to a buffer.
    ALuint buffer = 0;

    ~ClipData() {
        if (buffer != 0 && context) alDeleteBuffers(1, &buffer);
    }

    std::string path() const { return assetPath("audio/" + name + ".ogg"); }

    /// Hands the samples to the device; false while another thread is still decoding them.
    bool upload() {
        if (buffer != 0) return true;
        // Asks without waiting, so a frame never stalls on background decoding.
        if (decoding.valid() && decoding.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return false;
        // A clip that was not loaded in the background is decoded here, on the calling thread.
        const Samples samples = decoding.valid() ? decoding.get() : readOgg(path(), false);
        alGenBuffers(1, &buffer);
        // The buffer stays empty but has a name, so an unreadable file is not tried again at each
        // update.
        if (samples.bytes.empty()) return true;
        alBufferData(buffer, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.bytes.data(),
                     static_cast<ALsizei>(samples.bytes.size()), samples.rate);
        return true;
    }
};

/// The device's side of a source. It holds its clip, since a buffer cannot be deleted while it is attached.
struct detail::Voice {
    ALuint id = 0;
    std::shared_ptr<ClipData> attached;
    std::unique_ptr<Stream> stream;  ///< Of a streamed clip.

    Voice() { alGenSources(1, &id); }
    ~Voice() {
        // Runs before the members are destroyed: the source must let go of its buffers before the
        // stream and the clip delete them.
        if (context) alDeleteSources(1, &id);
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void detach() {
        alSourceStop(id);
        // Detaches a single buffer or the whole queue, which OpenAL allows only on a stopped
        // source. The stream and the clip may delete their buffers only after this.
        alSourcei(id, AL_BUFFER, 0);
        stream.reset();
        attached.reset();
    }
};

namespace {

std::shared_ptr<detail::ClipData> clipData(const std::string& name, bool streamed) {
    // Weak entries let a clip's samples go with its last holder; a later request loads them again.
    // The flag is part of the key, so one name can exist both streamed and decoded whole.
    static std::map<std::pair<std::string, bool>, std::weak_ptr<detail::ClipData>> known;
    std::weak_ptr<detail::ClipData>& entry = known[{name, streamed}];
    std::shared_ptr<detail::ClipData> data = entry.lock();
    if (!data) {
        entry = data = std::make_shared<detail::ClipData>();
        data->name = name;
        data->streamed = streamed;
    }
    return data;
}

}  // namespace

AudioClip AudioClip::load(const std::string& name) {
    AudioClip clip;
    clip.data_ = clipData(name, false);
    return clip;
}

AudioClip AudioClip::stream(const std::string& name) {
    AudioClip clip;
    clip.data_ = clipData(name, true);
    return clip;
}

AudioClip AudioClip::loadInBackground(const std::string& name) {
    AudioClip clip = load(name);
    detail::ClipData& data = *clip.data_;
    // Skips a clip that is already uploaded or being decoded, so repeated calls cost nothing.
    // Without a device the samples would have no use.
    if (context && data.buffer == 0 && !data.decoding.valid()) {
        // The thread gets its own copy of the path and does not touch the shared clip data.
        data.decoding = std::async(std::launch::async, readOgg, data.path(), false);
    }
    return clip;
}

std::string AudioClip::name() const { return data_ ? data_->name : ""; }

float AudioClip::length() const {
    if (!data_) return 0;
    // Reads only the file's header and remembers the answer, even the 0 of a missing file.
    if (!data_->seconds) data_->seconds = readOgg(data_->path(), true).seconds;
    return *data_->seconds;
}

void AudioSnapshot::transitionTo(float seconds) const {
    static std::vector<Tween> transitions;
    // Transitions still running from an earlier snapshot would pull the same groups towards other
    // volumes. The new ones start from wherever the volumes stand now.
    for (const Tween& transition : std::exchange(transitions, {})) transition.kill();
    for (const auto& [group, volume] : volumes) {
        auto set = [fader = group](float value) { fader->volume = value; };
        transitions.push_back(tweenBetween(sceneRoot(), group->volume, volume, seconds, set).realTime());
    }
}

// Copies the settings but not the playback. A copied `voice_` would share its pointer, and two
// components would drive one source of the device.
AudioSource::AudioSource(const AudioSource& original)
    : Component(original),
      clip(original.clip),
      group(original.group),
      volume(original.volume),
      pitch(original.pitch),
      loop(original.loop),
      mute(original.mute),
      positional(original.positional),
      minDistance(original.minDistance) {}

void AudioSource::play() {
    // Only a paused source whose clip is unchanged goes on where it was; in any other case play
    // begins at the start, even if the source is already playing.
    if (state_ == State::Paused && playing_ == clip) {
        // A source paused before its samples were ready has nothing attached yet; `updateVoice`
        // starts it later.
        if (voice_ && voice_->attached) alSourcePlay(voice_->id);
    } else {
        stop();
        playing_ = clip;
    }
    if (playing_.length() == 0) return stop();
    state_ = State::Playing;
    updateVoice();
}

void AudioSource::pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (voice_) alSourcePause(voice_->id);
}

void AudioSource::stop() {
    state_ = State::Stopped;
    secondsPlayed_ = 0;
    playing_ = {};
    if (voice_ && context) voice_->detach();
}

void AudioSource::onLateFrame() {
    if (state_ != State::Playing) return;
    // Counts seconds of the clip, not of the clock: 2 seconds at pitch 1.5 use up 3 seconds of it.
    secondsPlayed_ += Time::realDelta * pitch;
    // The voice is left to ring out: the device's clock is not quite the frames'.
    if (!loop && secondsPlayed_ >= playing_.length()) state_ = State::Stopped;
    updateVoice();
}

void AudioSource::updateVoice() {
    if (!context) return;
    if (!voice_) voice_ = std::make_shared<detail::Voice>();
    const ALuint id = voice_->id;
    const bool silent = mute || pitch <= 0;
    alSourcef(id, AL_GAIN, silent ? 0 : std::max(volume, 0.0f) * (group ? group->volume : 1));
    // OpenAL needs a pitch above 0, so a pitch of 0 or less is sent as 0.01 and silenced by the
    // gain above.
    alSourcef(id, AL_PITCH, std::max(pitch, 0.01f));
    const bool streamed = playing_.data_->streamed;
    // A looping source never reports its queued buffers as played, so a stream could not refill
    // them. It repeats the clip itself in `fill`.
    alSourcei(id, AL_LOOPING, loop && !streamed ? AL_TRUE : AL_FALSE);

    // A sound that is not positional, or has no listener to compare with, sits straight ahead.
    const Vec2 offset = positional && listenerNode ? node().position() - listenerNode->position() : Vec2{0, 0};
    alSource3f(id, AL_POSITION, offset.x, offset.y, -stageDistance);
    // Includes the depth of the stage: with a `minDistance` of 3, a sound 3 units aside is
    // hypot(3, 4) = 5 away. By OpenAL's default distance model it keeps full volume up to there.
    alSourcef(id, AL_REFERENCE_DISTANCE, std::hypot(minDistance, stageDistance));

    if (streamed) {
        if (!voice_->attached) {
            voice_->attached = playing_.data_;
            voice_->stream = std::make_unique<Stream>(voice_->attached->path());
        }
        return voice_->stream->feed(id, loop);
    }
    // An attached clip needs no more than the settings above. One that is still being decoded is
    // tried again next frame.
    if (voice_->attached || !playing_.data_->upload()) return;
    voice_->attached = playing_.data_;
    alSourcei(id, AL_BUFFER, static_cast<ALint>(voice_->attached->buffer));
    alSourcePlay(id);
}

void Audio::openDevice() {
    if (!openContext(alcOpenDevice(nullptr))) logWarning("No sound device: the game runs silent");
}

bool Audio::openLoopback() {
    return openContext(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate});
}

std::vector<float> Audio::renderLoopback(int sampleFrames) {
    // Two floats a frame, to match the stereo float format that `openLoopback` asks for.
    std::vector<float> samples(static_cast<std::size_t>(sampleFrames) * 2);
    alcRenderSamplesSOFT(device, samples.data(), sampleFrames);
    return samples;
}

void Audio::close() {
    if (context) {
        // The order matters: a context must not be current when it is destroyed, and must be gone
        // before its device can close.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

void Audio::setListenerVolume(float volume) {
    masterVolume = volume;
    // Without a context the volume is only stored, and `openContext` applies it later. A full
    // volume of 1 reaches the device as 0.7.
    if (context) alListenerf(AL_GAIN, volume * headroom);
}

float Audio::listenerVolume() { return masterVolume; }

void Audio::setListener(Ref<Node> listener) { listenerNode = listener; }

}  // namespace oakhallow
