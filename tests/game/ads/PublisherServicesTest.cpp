/*
 * Plays through the game's start, runs and settings against simulated publisher services, covering
 * consent, ads, rewarded videos, the device report and the debugger. The tests act as a player
 * would, by pressing named buttons and letting time run, and then look at the screen, the saved
 * settings, the host's records or the recorded analytics. Several of them launch the game more
 * than once, because an answer or a sent report has to be remembered from one launch to the next.
 */
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/feedback/GenericHelperMethods.h"
#include "game/runner/PlayerController.h"
#include "game/runner/ScoringSystem.h"
#include "publisher/java/ClassNames.h"
#include "publisher/java/Java.h"
#include "publisher/sdk/AnalyticsFile.h"
#include "publisher/sdk/Privacy.h"
#include "support/FlowTest.h"

namespace hh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class PublisherServicesTest : public FlowTest {
protected:
    // Set before any test starts the game, so an ad is on offer from the beginning.
    PublisherServicesTest() { publisher.adsFill = true; }

    // A missing recording reads as empty text, so a test can check that an event is absent before
    // anything was written.
    static std::string Recorded() { return Files::Read(sdk::AnalyticsFile::Path()).value_or(""); }

    void DescribeDeviceAs(const std::string& json) {
        // Takes the place of the Java class that describes the device. The text is captured by
        // value, because the method is called long after this function has returned.
        Java::Register(Java::kDeviceInfoClass,
                       {.methods = {{"getDeviceInfo", [json](const Java::Arguments&) { return json; }}}});
    }
};

TEST_F(PublisherServicesTest, TheConsentDialogComesFirstAndAgainFromTheSettings) {
    // Leaves the consent dialog open for the test to answer.
    answerConsent = false;
    Boot();
    RunFor(1);
    EXPECT_FALSE(CanPress("PlayButton"));
    Tap(*FindActive("Question"));
    Tap(*FindActive("FolderLink"));
    EXPECT_THAT(host->Recorded().openedUrls, ElementsAre("file://" + DataFolder().string()));
    Press("ConsentDecline");
    EXPECT_EQ(sdk::Privacy::Answer(), false);

    // The earlier answer is still known, so the settings can be reached without going through the
    // dialog again.
    Boot();
    Press("SettingsButton");
    Press("PrivacyButton");
    EXPECT_FALSE(FindActive("DebuggerButton"));
    EXPECT_EQ(TextOf("Status"), "Your current choice: declined.");
    Press("ConsentAccept");
    EXPECT_TRUE(sdk::Privacy::HasConsent());
    EXPECT_TRUE(CanPress("PrivacyButton"));
}

TEST_F(PublisherServicesTest, AnInterstitialTakesAllInputUntilItIsClosed) {
    Boot();
    ASSERT_TRUE(RunUntil([] { return CanPress("PlayButton"); }));
    std::vector<bool> results;
    Corvane::ShowInterstitial(
        &listener, [&](bool shown) { results.push_back(shown); }, true);
    EXPECT_FALSE(CanPress("PlayButton") || CanPress("SettingsButton"));
    Press("CloseAd");
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_TRUE(CanPress("PlayButton"));
}

TEST_F(PublisherServicesTest, AWatchedVideoContinuesTheRun) {
    StartRun(3);
    ScoringSystem::Instance().SetSessionScore(500);
    Press("ContinueButton", 60);
    // Noted while the run is stopped. The player has to get more than 5 beyond it later, which
    // shows that the same run goes on and no new one began.
    const float stoppedAt = Game().LocalPlayer()->Position().z;
    RunFor(2.5);
    EXPECT_TRUE(Time::IsFrozen());
    EXPECT_FALSE(Game().LocalPlayerController()->CanMove());

    EXPECT_TRUE(RunUntil([&] { return Game().LocalPlayer()->Position().z > stoppedAt + 5; }));
    EXPECT_FALSE(FindActive("UI_GameOver"));
    EXPECT_THAT(Recorded(), HasSubstr(R"("placement":"ContinueGame")"));
}

TEST_F(PublisherServicesTest, ASkippedVideoEndsTheRun) {
    StartRun(3);
    ScoringSystem::Instance().SetSessionScore(500);
    Press("ContinueButton", 60);
    // Leaving the video early brings no reward, so the run ends and a restart is offered.
    Press("SkipVideo");
    EXPECT_TRUE(RunUntil([] { return CanPress("RestartButton"); }));
}

TEST_F(PublisherServicesTest, AWatchedVideoMultipliesTheRewardOnce) {
    StartRun();
    ASSERT_TRUE(RunUntil([] { return FindActive("UI_ScoreCoins"); }, 90));
    const int score = ScoringSystem::Instance().SessionScore();
    const std::int64_t coinsBefore = Coins();
    ASSERT_GT(score, 0);
    ASSERT_TRUE(RunUntil([] { return CanPress("VideoButton"); }));
    // Reads the number at the start of the button's label, so the test follows whatever multiplier
    // is on offer.
    const int factor = std::stoi(TextOf("VideoButton"));
    EXPECT_GE(factor, 2);
    // Keeping the object lets the second tap go to the same button even after the first has used
    // it up. The reward must still be multiplied once: a score of 40 at a factor of 3 adds 120
    // coins, not 160 or 360.
    const SceneObject& offer = *FindActive("VideoButton");
    Tap(offer);
    Tap(offer);
    RunFor(8);
    Press("NextLevelButton");
    EXPECT_EQ(Coins(), coinsBefore + score * factor);
}

TEST_F(PublisherServicesTest, TheDeviceIsReportedOnceTenSecondsAfterStartUp) {
    Launch();
    RunFor(9.5);
    EXPECT_THAT(Recorded(), Not(HasSubstr("android-device-info-report")));

    // The wait starts afresh with each launch, so the 9.5 seconds before do not count towards it.
    Launch();
    // Java's fields join those of the host and win where both have one: the model becomes `Phone`.
    // Values that are not text are sent as text, so the list arrives as "[1,2]" and false as
    // "false".
    DescribeDeviceAs(R"({"device_model":"Phone","cores":[1,2],"tablet":false})");
    RunFor(11);
    EXPECT_THAT(Recorded(), HasSubstr(R"("event":"android-device-info-report","providers":["TamberAnalytics"],)"
                                      R"x("context":{"device_model":"Phone","device_name":"Headless (Linux)",)x"
                                      R"("processor_count":8,"processor_type":"Generic","system_memory_size":4096,)"
                                      R"("cores":"[1,2]","tablet":"false"}})"));
    // With the old event gone, the last check can find the report only if it was sent a second
    // time. The mark that prevents this is kept in Settings, not in this file.
    sdk::AnalyticsFile::Delete();

    Launch();
    RunFor(11);
    EXPECT_THAT(Recorded(), Not(HasSubstr("android-device-info-report")));
}

TEST_F(PublisherServicesTest, TheDeviceIsReportedEvenIfJavaCannotDescribeIt) {
    Launch();
    // Valid JSON, but a list where an object is needed. The error is logged, the host's own values
    // are sent, and the report still counts as sent.
    DescribeDeviceAs("[]");
    RunFor(11);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error fetching device info: ")));
    EXPECT_THAT(Recorded(), HasSubstr(R"("device_model":"Headless")"));
    EXPECT_EQ(Settings::GetInt("android-device-info-report-already-sent"), 1);
}

TEST_F(PublisherServicesTest, TheOlderWrapperNeverHasAVideo) {
    Boot();
    // An ad could be filled here, yet this call answers with the toast.
    SceneObject::Create("Helper").Add<GenericHelperMethods>().RewardedVideoWithReward(5);
    RunFor(1);
    EXPECT_EQ(TextOf("Toast"), "CHECK BACK LATER");
}

TEST_F(PublisherServicesTest, TheDebuggersPagesWorkAndKeepTheirState) {
    development = true;
    Boot();
    Press("SettingsButton");
    Press("DebuggerButton");
    Step();
    ASSERT_TRUE(FindActive("Button 2")) << "among equals, the first title comes first";
    Tap(*FindActive("Field"));
    host->Send({.kind = HostEvent::Kind::Text, .text = "hello"});
    Step();
    // The word typed into the field has to end up on the clipboard once the action and the text
    // pair have been tapped.
    Tap(*FindActive("Button 2")->FindDescendant("Action"));
    Tap(*FindActive("Text Pair 3"));
    EXPECT_EQ(host->Recorded().clipboard, "hello");

    Press("Qel Debugger");
    Step();
    Tap(*FindActive("Enable Test Ads"));
    EXPECT_EQ(Settings::GetInt("qel_test_ads_enabled"), 1);
    Tap(*FindActive("Copy Debug Info"));
    EXPECT_THAT(host->Recorded().clipboard, HasSubstr(R"("testMode":true)"));

    Press("CloseDebugger");
    // Changed while the debugger is closed, so the toggle is right only if it reads the setting
    // again on opening.
    Settings::SetInt("qel_debug_mode_enabled", 1);
    Press("DebuggerButton");
    for (const char* name : {"Enable Test Ads", "Enable Debug Mode"})
        EXPECT_TRUE(FindActive(name)->Require<Toggle>().IsOn()) << name;
    Press("My Menu 1");
    EXPECT_EQ(FindActive("Field")->Require<TextField>().text, "hello");
}

}  // namespace
}  // namespace hh
