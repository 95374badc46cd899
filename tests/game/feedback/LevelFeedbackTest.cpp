/*
 * Plays whole levels and checks that sounds, haptics and vibrations match the events that should
 * cause them. The listeners set up here keep their own tally beside the host's record, and
 * ExpectRecordMatches compares the two. The won level also captures the mix to judge its loudness.
 */
#include <map>

#include "engine/audio/Mixer.h"
#include "game/runner/PlayerController.h"
#include "game/track/AlphabetPickup.h"
#include "game/track/ColorChanger.h"
#include "game/track/Pickup.h"
#include "support/FlowTest.h"

namespace hh {
namespace {

/// Works out from the game's events what should be heard and felt, for comparing with what the host recorded.
class LevelFeedbackTest : public FlowTest {
protected:
    void SetUp() override {
        Boot();
        // Cleared after booting, so that whatever was recorded on the way to the menu does not
        // enter the comparison.
        host->Recorded() = {};
        host->CaptureAudio(&samples);

        GameManager::onGameStart.Subscribe(&listener, [this] { ++sounds["Welcome"]; });
        PlayerController::onStackPieceAdded.Subscribe(&listener, [this](const StackPieceInfo& piece) {
            const bool isLarge = piece.height == ColorBlockHeight::Large;
            if (!piece.isPreview) ++sounds[isLarge ? "combo5" : "BlockStop2"];
            // Stands outside the preview check: a large preview piece is felt but not heard.
            if (isLarge) haptics.push_back(HapticType::HeavyImpact);
        });
        PlayerController::onWrongStackPieceHit.Subscribe(&listener, [this] {
            ++sounds["UIError"];
            ++vibrations;
        });
        ColorChanger::onChangeColor.Subscribe(&listener, [this](BlockColor, int) {
            ++sounds["combo1"];
            haptics.push_back(HapticType::Success);
        });
        AlphabetPickup::onAlphabetPickup.Subscribe(&listener, [this](char) { ++sounds["LetterPickup"]; });
        Pickup::onPickup.Subscribe(&listener, [this](PickupType type, int, const Vec3&) {
            if (type == PickupType::Coin) ++sounds["GemPickup"];
        });
    }

    // Detaches the host from `samples` before the fixture, and the vector with it, is destroyed.
    void TearDown() override { host->CaptureAudio(nullptr); }

    // Sounds are compared by number per clip, haptics also by order. Reading a clip through []
    // adds it to `sounds` with a zero, which the record would not contain, so the tests look up
    // names they expect to have been heard.
    void ExpectRecordMatches() {
        std::map<std::string, int> heard;
        for (const std::string& clip : host->Recorded().sounds) ++heard[clip];
        EXPECT_EQ(heard, sounds);
        EXPECT_EQ(host->Recorded().haptics, haptics);
        EXPECT_EQ(host->Recorded().vibrations, vibrations);
    }

    std::map<std::string, int> sounds;
    std::vector<HapticType> haptics;
    int vibrations = 0;
    std::vector<float> samples;
};

TEST_F(LevelFeedbackTest, AWonLevelIsHeardAndFeltAsItHappensAndItsMixIsCleanAndAudible) {
    StartRun();
    ASSERT_TRUE(RunUntil([] { return CanPress("TapButton"); }, 60));
    EXPECT_GT(sounds["BlockStop2"], 50);
    EXPECT_GT(sounds["combo1"], 0);
    // Compared before the kick, because the listeners do not account for the sounds and vibrations
    // that follow it.
    ExpectRecordMatches();

    while (CanPress("TapButton")) {
        Tap(*FindActive("TapButton"));
        // A few frames between taps let the game handle one before the next, and the button may
        // disappear meanwhile.
        Step(4);
    }
    ASSERT_TRUE(RunUntil([] { return CanPress("NextLevelButton"); }, 40));
    EXPECT_EQ(std::ranges::count(host->Recorded().sounds, "cheer"), 1) << "a first score is a best one";
    EXPECT_EQ(host->Recorded().vibrations, vibrations + 2) << "the perfect kick, and the multiplier landing";

    float peak = 0;
    double energy = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
        energy += sample * sample;
    }
    // Demands a long recording first, which also keeps the mean below from dividing by zero. The
    // root mean square then rules out a nearly silent mix, and the peak one close to clipping.
    ASSERT_GT(samples.size(), 20U * Mixer::kSampleRate);
    EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.01);
    EXPECT_LT(peak, 0.8f);
}

TEST_F(LevelFeedbackTest, ALostLevelIsHeardAndFeltWithEveryMistake) {
    int ends = 0;
    GameManager::onGameEnd.Subscribe(&listener, [&ends] { ++ends; });
    StartRun(4);
    // The run is left unsteered until the game reports its end, so the mistakes come by
    // themselves.
    ASSERT_TRUE(RunUntil([&ends] { return ends > 0; }, 60));
    ++vibrations;  // the failure itself
    // A failure never raises the best score, so it is not cheered.

    EXPECT_GT(sounds["UIError"], 0);
    ExpectRecordMatches();
}

}  // namespace
}  // namespace hh
