/*
 * Renders the mixer's output into memory and compares or measures the samples, so no sound device
 * takes part in the checks. Each test opens the loopback and closes it afterwards. The game's
 * frames and the mixer's advance only when told to, and listen keeps the two in step. Rendering
 * without running frames is how a stream is starved on purpose.
 */
#include "platform/audio/Audio.h"

#include <cmath>

#include "support/Testing.h"

namespace oakhallow {
namespace {

constexpr int samplesPerFrame = Audio::loopbackRate / Time::framesPerSecond;

class Mixing : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Audio::openLoopback()); }
    void TearDown() override { Audio::close(); }

    /// The game and the mixer side by side, for this many frames.
    static std::vector<float> listen(int frames) {
        std::vector<float> mix;
        for (int frame = 0; frame < frames; ++frame) {
            // The game goes first, so that what it starts or feeds in a frame is there when that
            // frame is mixed.
            runFrames(1);
            const std::vector<float> samples = Audio::renderLoopback(samplesPerFrame);
            mix.insert(mix.end(), samples.begin(), samples.end());
        }
        return mix;
    }

    /// The mix of a source that loops the clip, from its start.
    std::vector<float> loopOf(const AudioClip& clip, int frames) {
        Node& speaker = sceneRoot().addChild("Speaker");
        AudioSource& source = speaker.add<AudioSource>();
        source.clip = clip;
        source.loop = true;
        source.volume = 0.5f;
        source.play();
        std::vector<float> mix = listen(frames);
        speaker.setActive(false);
        // Plays out what is left of this source, so that it can't leak into the next mix to be
        // compared.
        listen(2);
        return mix;
    }

    // The root of the mean square. The span must not be empty, or this divides 0 by 0.
    static float loudness(std::span<const float> samples) {
        float sum = 0;
        for (const float sample : samples) sum += sample * sample;
        return std::sqrt(sum / static_cast<float>(samples.size()));
    }
};

TEST_F(Mixing, AStreamedClipLoopsAsTheWholeClipDoesSampleForSample) {
    const std::string name = "ambience/rain";  // At the mixer's rate, so no resampling blurs the comparison.
    const float seconds = AudioClip::load(name).length();
    ASSERT_GT(seconds, 1);
    // The extra 1.5 s carry both mixes over the seam where the clip starts again.
    const int frames = static_cast<int>((seconds + 1.5f) * Time::framesPerSecond);

    const std::vector<float> whole = loopOf(AudioClip::load(name), frames);
    const std::vector<float> streamed = loopOf(AudioClip::stream(name), frames);
    // Two silent mixes would also be equal, so the clip has to be heard first.
    ASSERT_GT(loudness(whole), 0.01f);
    ASSERT_EQ(streamed.size(), whole.size());
    int differing = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) differing += std::abs(streamed[i] - whole[i]) > 1e-4f;
    EXPECT_EQ(differing, 0) << "of " << whole.size() << ", across the seam at " << seconds << " s";
}

TEST_F(Mixing, AStreamThatRanDryGoesOnOnceItIsFedAgain) {
    Node& speaker = sceneRoot().addChild("Speaker");
    AudioSource& source = speaker.add<AudioSource>();
    source.clip = AudioClip::stream("ambience/rain");
    source.loop = true;
    source.play();
    listen(10);
    Audio::renderLoopback(3 * Audio::loopbackRate);  // The game stood still for three seconds.
    EXPECT_EQ(loudness(Audio::renderLoopback(samplesPerFrame)), 0);
    // Gives the stream time to fill up again; these frames are not judged.
    listen(10);
    EXPECT_GT(loudness(listen(30)), 0.01f);
    EXPECT_TRUE(source.isPlaying());

    source.stop();
    listen(10);
    EXPECT_EQ(loudness(listen(10)), 0);
}

}  // namespace
}  // namespace oakhallow
