/*
 * Tests the mixer from two sides: through an audio source whose output the host captures, and
 * directly, with one thread that mixes while another starts sounds.
 */
#include <thread>

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

// A constant level instead of a wave, so that any single sample shows the gain. `level` must stay
// below 1, as 32768 does not fit into 16 bits.
AudioClipPtr Tone(float level, float seconds) {
    return std::make_shared<AudioClip>(AudioClip{
        "Tone",
        std::vector(static_cast<std::size_t>(seconds * Mixer::kSampleRate), static_cast<std::int16_t>(level * 32768))});
}

using MixerTest = EngineTest;

TEST_F(MixerTest, ASourceFollowsPitchVolumePauseAndTheMixersParameters) {
    std::vector<float> heard;
    host->CaptureAudio(&heard);
    auto& source = SceneObject::Create("speaker").Add<AudioSource>();
    source.clip = Tone(0.5f, 2);
    source.pitch = 2;
    source.SetVolume(0.5f);
    const auto levelAfter = [&](double seconds) {
        RunFor(seconds);
        return heard.back();
    };

    source.Play();
    // The clip's 0.5 times the source's volume of 0.5.
    EXPECT_FLOAT_EQ(levelAfter(0.1), 0.25f);
    Mixer::Main().SetFloat("masterVol", -80);
    EXPECT_EQ(levelAfter(0.1), 0);
    Mixer::Main().SetFloat("masterVol", 0);
    source.Pause();
    EXPECT_EQ(levelAfter(2), 0);
    source.Resume();
    // At pitch 2 the tone lasts one second. The muted stretch counts and the pause does not, so
    // 0.1 + 0.1 + 0.7 = 0.9 s are played here, and the next 0.2 s pass the end.
    EXPECT_FLOAT_EQ(levelAfter(0.7), 0.25f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(levelAfter(0.2), 0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(MixerThreadTest, APileOfSoundsStartedWhileAnotherThreadMixesNeverClips) {
    const AudioClipPtr clip = Tone(0.9f, 1);
    Mixer mixer;
    std::atomic<bool> allStarted = false;
    float peak = 0;
    std::thread device([&] {
        std::array<float, 256> block{};
        for (bool last = false; !last;) {
            // Read before mixing, so that one whole block is still mixed after the last sound has
            // started.
            last = allStarted;
            mixer.Mix(block);
            peak = std::max(peak, std::ranges::max(block));
        }
    });

    for (int i = 0; i < 200; ++i) {
        // Each sound peaks at 0.9 × 0.9 = 0.81, so two of them simply added would already pass 1.
        mixer.SetVolume(mixer.Start(*clip, MixerGroup::Effects, 1, 1, true), 0.9f);
        mixer.SetFloat("sfxVol", static_cast<float>(-i % 3));
    }
    allStarted = true;
    device.join();

    EXPECT_GT(peak, 0.9f);
    EXPECT_LT(peak, 1.0f);
}

}  // namespace
}  // namespace hh
