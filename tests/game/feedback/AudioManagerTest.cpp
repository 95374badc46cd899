/*
 * Exercises the audio manager through what the host records: the names of the clips started, and
 * the mixed samples while a capture is running. The tests cover the shipped clips, the sounds tied
 * to game events, and the sharing, muting, fading and pausing of sources, as well as playlists and
 * the delayed helper. SetUp initialises the manager first, because the tests raise events and
 * request clips at once.
 */
#include "engine/core/Resources.h"
#include "engine/storage/Settings.h"
#include "game/feedback/AudioHelper.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/runner/ComboScoreData.h"
#include "game/runner/PlayerController.h"
#include "game/runner/ScoringSystem.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using testing::ElementsAre;

// Takes the largest distance from zero on either side, and gives 0 for no samples.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

class AudioManagerTest : public EngineTest {
protected:
    void SetUp() override {
        StartApplication();
        Audio().Init([] {});
    }

    static AudioManager& Audio() { return AudioManager::Instance(); }
    static std::size_t SourceCount() { return Scenes::FindAll<AudioSource>().size(); }
    static auto PlayingCount() {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), &AudioSource::IsPlaying);
    }
    // Returns a reference, so a test can clear the record between two parts.
    std::vector<std::string>& Heard() { return host->Recorded().sounds; }

    float PeakOfNext(double seconds) {
        std::vector<float> samples;
        host->CaptureAudio(&samples);
        RunFor(seconds);
        // The capture must end before this function returns, because the host holds a pointer to
        // the local vector.
        host->CaptureAudio(nullptr);
        return Peak(samples);
    }
};

TEST_F(AudioManagerTest, ShippedClipsAreAudibleUnclippedAndBeginAndEndInSilence) {
    auto names = Resources::List("Audio", ".wav");
    // Adds the clips named in the combo data to those found in the folder, so an entry whose file
    // does not exist fails at the load below.
    for (const auto& step : ComboScoreAudioCollection::Load().comboScoreAudios) names.push_back(step.clip);
    for (const std::string& name : names) {
        const AudioClipPtr clip = AudioClip::Load("Audio/" + name);
        ASSERT_TRUE(clip) << name;
        std::vector<float> samples;
        for (std::size_t i = 0; i < clip->samples.size(); ++i) samples.push_back(clip->Sample(i));
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f))) << name;
        // A clip that starts or stops away from zero would be heard as a click.
        EXPECT_LT(Peak({samples.front(), samples.back()}), 0.001f) << name;
    }
}

TEST_F(AudioManagerTest, TheRunsEventsSoundAndFrequentOnesShareASource) {
    PlayerController::onStackPieceAdded.Raise({});
    PlayerController::onStackPieceAdded.Raise({.isPreview = true});
    PlayerController::onStackPieceAdded.Raise({.height = ColorBlockHeight::Large});
    PlayerController::onWrongStackPieceHit.Raise();
    // Three sounds have been started by now, the preview piece having made none, yet they occupy a
    // single source.
    EXPECT_EQ(PlayingCount(), 1);
    GameManager::onGameStart.Raise();
    ScoringSystem::onPerfectScore.Raise(2, true);
    // An unknown name gives no source and leaves no entry in the record.
    EXPECT_EQ(Audio().PlayAudioClip("Missing"), nullptr);
    EXPECT_THAT(Heard(), ElementsAre("BlockStop2", "combo5", "UIError", "Welcome", "combo3"));
}

// Twenty-five overlapping clicks need 25 sources. After 0.6 seconds they have finished, so the
// second round must reuse them and leave the count at 25.
TEST_F(AudioManagerTest, ThePoolGrowsOnDemandAndIsThenReused) {
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 25; ++i) Audio().PlayAudioClip("UIClick");
        RunFor(0.6);
        EXPECT_EQ(SourceCount(), 25u);
    }
}

TEST_F(AudioManagerTest, MutingSilencesTheMixWhileSourcesPlayOn) {
    const AudioSource* source = Audio().PlayAudioClip("Welcome", 1, 1, true);
    EXPECT_GT(PeakOfNext(0.3), 0.1f);
    Settings::SetInt(AudioManager::kMuteKey, 1);
    // The mute setting takes effect when a scene is loaded, so the event is raised here to apply
    // it.
    Scenes::sceneLoaded.Raise("Next");
    PeakOfNext(0.1);  // the level glides down
    EXPECT_LT(PeakOfNext(1), 0.001f);
    // The silence comes from the mix, not from stopping the source, so a loop can be heard again
    // later.
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioManagerTest, StoppingAllFadesLoopsAndAnswersASecondCallerAtOnce) {
    const AudioSource* loop = Audio().PlayAudioClip("Welcome", 1, 1, true);
    std::vector<int> answered;
    Audio().StopAllAudio([&] { answered.push_back(1); });
    Audio().StopAllAudio([&] { answered.push_back(2); });
    RunFor(0.125);
    // After an eighth of a second the volume is near half, which fits a fade of a quarter second.
    EXPECT_NEAR(loop->Volume(), 0.5f, 0.1f);
    RunFor(0.7);
    EXPECT_EQ(loop->clip, nullptr);
    // At 0.825 seconds the second caller has its answer while the first is still waiting; by 1.325
    // seconds both have theirs.
    EXPECT_THAT(answered, ElementsAre(2));
    RunFor(0.5);
    EXPECT_THAT(answered, ElementsAre(2, 1));
}

TEST_F(AudioManagerTest, APausedSoundKeepsItsSource) {
    const AudioSource* source = Audio().PlayAudioClip("Welcome");
    Audio().PauseAllAudio();
    RunFor(2);
    // A paused source is not playing, but it must not be taken for a free one, or there would be
    // nothing left to resume.
    EXPECT_TRUE(Audio().GetPauseStateOf(*source));
    Audio().ResumeAllAudio();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioManagerTest, APlaylistPlaysOnceOrLoopsUntilItIsStopped) {
    const std::vector clips{AudioClip::Load("Audio/Welcome"), AudioClip::Load("Audio/Thud")};
    Audio().PlayPlayList(clips, 1, false, false);
    RunFor(4);
    EXPECT_THAT(Heard(), ElementsAre("Welcome", "Thud"));

    Heard().clear();
    Audio().PlayPlayList(clips, 1, true, false);
    RunFor(2.5);
    EXPECT_TRUE(Audio().IsMusicPlaying());
    Audio().StopMusic();
    // A further three seconds without a new entry show that stopping also ends the loop, not just
    // the clip being played.
    RunFor(3);
    EXPECT_THAT(Heard(), ElementsAre("Welcome", "Thud", "Welcome"));
}

TEST_F(AudioManagerTest, AHelperPlaysAfterItsDelayEachTimeItIsEnabled) {
    SceneObject& object = Templates::Build("Helper", [](SceneObject& root) {
        auto& helper = root.Add<AudioHelper>();
        helper.audioClipName = "Whoosh";
        helper.startDelay = 0.5f;
    });
    RunFor(0.4);
    EXPECT_TRUE(Heard().empty());
    RunFor(0.2);
    // Switching the object off and on starts the delay again, which is why a second sound follows
    // without a new helper.
    object.SetActive(false);
    object.SetActive(true);
    RunFor(0.6);
    EXPECT_THAT(Heard(), ElementsAre("Whoosh", "Whoosh"));
}

}  // namespace
}  // namespace hh
