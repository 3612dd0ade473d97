/*
 * Plays the game with the audio rendered into memory and judges the samples themselves. The
 * fixture opens the loopback before a test launches the game. `listen` then advances game and
 * mixer together and returns the peak and the loudness of each side, on which most checks rest.
 * Two tests look elsewhere: one at the state of the audio sources, one at the random numbers
 * drawn.
 */
#include "audio/AudioManager.h"
#include "content/sounds/Sounds.h"
#include "flow/GameMenager.h"
#include "shared/MyFunction.h"
#include "support/Play.h"

namespace oakhallow {
namespace {

class Sound : public Play {
protected:
    struct Level {
        float peak = 0;
        float left = 0, right = 0;  ///< Root mean square.
    };

    void SetUp() override { ASSERT_TRUE(Audio::openLoopback()); }
    void TearDown() override {
        // The game ends before the audio closes, as it may use its sources until then.
        quit();
        Audio::close();
    }

    /// Runs the game and the mixer side by side.
    Level listen(float seconds) {
        Level level;
        const int frames = roundToInt(seconds * Time::framesPerSecond);
        for (int frame = 0; frame < frames; ++frame) {
            session->step();
            // Asks for just the samples that one frame lasts, which keeps sound and game in step.
            // At a rate of 48000 and 60 frames a second that would be 800 for each side.
            const std::vector<float> samples = Audio::renderLoopback(Audio::loopbackRate / Time::framesPerSecond);
            // The samples alternate between left and right, so even indices belong to the left.
            // Until the loop ends, the two sides hold sums of squares.
            for (std::size_t i = 0; i < samples.size(); ++i) {
                level.peak = std::max(level.peak, std::abs(samples[i]));
                (i % 2 == 0 ? level.left : level.right) += samples[i] * samples[i];
            }
        }
        // Dividing by the samples of one side gives the mean square, and the root gives the
        // loudness. A steady 0.5 sums to 0.25 a sample, and so comes out as 0.5.
        for (float* side : {&level.left, &level.right}) *side = std::sqrt(*side / (seconds * Audio::loopbackRate));
        return level;
    }
    /// Music is read as it plays, in real time.
    bool musicIsHeard() {
        // The limit is in real time, because stepped frames can pass faster than the music is
        // read.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
        for (AudioSource& music = *manager().MusicSource; std::chrono::steady_clock::now() < deadline;) {
            if (!music.isPlaying()) return false;
            if (listen(0.1f).left > 0.02f) return true;
        }
        return false;
    }
    static AudioManager& manager() { return *AudioManager::instance; }
};

TEST_F(Sound, MenuAndBattleHaveMusicNothingClipsAndSoundOffIsSilent) {
    launch([](PlayerData& record) { record.Stage = 2; });
    EXPECT_TRUE(musicIsHeard());
    press("start");
    wait(5);
    GameMenager::instance->SpamujFaleWrogow();
    // Must hold before listening; otherwise the next check could pass on the menu's music.
    ASSERT_TRUE(waitUntil(10, [] { return contains(helper().BatlleMusic, manager().MusicSource->clip.name()); }));
    EXPECT_TRUE(musicIsHeard());

    // Twenty explosions start with no frame between them, five on each of the pools 1 to 4, so
    // that they pile up.
    for (int burst = 0; burst < 20; ++burst) sound(Sfx::Explosion)->Play(1 + burst % 4, 1);
    const Level din = listen(10);
    // Shows that the mix was loud at all, without which the upper bound would prove little.
    EXPECT_GT(din.peak, 0.5f);
    EXPECT_LT(din.peak, 1.0001f) << "the limiter holds the mix at full scale";

    GameMenager::instance->SetSoundFx(false);
    // This stretch is thrown away, so that what still sounds at the switch does not count.
    listen(0.2f);
    sound(Sfx::Explosion)->Play(1, 1);
    // The peak covers the whole mix, so a single sample other than 0 fails.
    EXPECT_EQ(listen(1).peak, 0);
}

TEST_F(Sound, EveryEffectIsHeardAndAPlainPlayComesFromTheMiddleAgain) {
    launch();
    // Music would pass the threshold below by itself and hide a silent effect.
    GameMenager::instance->SetMusic(false);
    // Runs up to `GameOver`, so an effect placed after it in the enumeration would not be tried.
    for (int effect = 0; effect <= static_cast<int>(Sfx::GameOver); ++effect) {
        // Lets the effect before ring out, lest its tail be taken for this one.
        listen(3.5f);
        sound(static_cast<Sfx>(effect))->Play(1, 1);
        EXPECT_GT(listen(0.3f).peak, 0.01f) << effect;
    }

    listen(3.5f);
    sound(Sfx::Anvil)->PlayInPoz({-6, 3}, 1, 1);
    const Level placed = listen(2);
    EXPECT_GT(placed.left, placed.right * 1.5f);
    // The same sound was just placed far to the left. A plain play must not inherit that, so the
    // sides may differ by a twentieth at most.
    sound(Sfx::Anvil)->Play(0, 1);
    const Level plain = listen(2);
    EXPECT_NEAR(plain.left, plain.right, plain.left / 20);
}

TEST_F(Sound, TheLastRequestWins) {
    launch();
    manager().StopMusic();
    wait(0.5f);
    manager().LoadAddressable_MusicAndPlay(helper().DiscoMusic, true);
    const AudioClip rain = ambience(Ambience::Rain);
    // The last request names the same clip as the first, so a wind that arrived late would show in
    // the checks below.
    for (const AudioClip& loop : {rain, ambience(Ambience::Wind), rain}) {
        manager().WlaczAmientSound(loop, 0.4f);
        wait(0.3f);
    }
    // Volumes are compared exactly below, so they must have settled by the end of this wait.
    wait(3);
    EXPECT_TRUE(manager().MusicSource->isPlaying());
    EXPECT_EQ(manager().MusicSource->volume, 0.6f);
    EXPECT_EQ(manager().AmbientSounds->clip, rain);
    EXPECT_EQ(manager().AmbientSounds->volume, 0.4f);
}

TEST_F(Sound, PlayingOneLeavesTheGamesDrawsAlone) {
    launch();
    const AudioClip rain = ambience(Ambience::Rain);
    // Seeds the generator, runs the action and returns the next two draws. If the action drew from
    // the same generator, the pair would differ from the quiet one.
    const auto drawsAfter = [](const std::function<void()>& meanwhile) {
        Random::seed(5);
        meanwhile();
        return std::array{Random::value(), Random::value()};
    };
    const auto quiet = drawsAfter([] {});
    EXPECT_EQ(drawsAfter([] { sound(Sfx::Explosion)->Play(1, 1); }), quiet);
    EXPECT_EQ(drawsAfter([] { sound(Sfx::Anvil)->PlayInPoz({-6, 3}, 1, 1); }), quiet);
    EXPECT_EQ(drawsAfter([&rain] { manager().AudioRandom(rain, rain, rain, 1, 1); }), quiet);
}

}  // namespace
}  // namespace oakhallow
