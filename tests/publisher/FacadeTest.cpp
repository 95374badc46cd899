#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Graphic.h"
#include "publisher/Corvane.h"
#include "publisher/Json.h"
#include "publisher/qel/QelSdk.h"
#include "publisher/sdk/AnalyticsFile.h"
#include "publisher/sdk/ConsentDialog.h"
#include "publisher/sdk/Privacy.h"
#include "publisher/standins/AdCard.h"
#include "publisher/standins/LocalMediation.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The whole SDK, with bare templates in place of the game's layouts.
class FacadeTest : public EngineTest {
protected:
    void Start(std::optional<bool> consent, const PublisherOptions& options = {}) {
        StartApplication();
        for (const auto path : {AdCard::kInterstitialPath, AdCard::kRewardedVideoPath})
            Templates::Register(std::string(path), [](SceneObject& root) { root.Add<AdCard>(); });
        Templates::Register(std::string(LocalMediation::kBannerPath), [](SceneObject&) {});
        Templates::Register(std::string(sdk::ConsentDialog::kTemplatePath), [](SceneObject& root) {
            auto& dialog = root.Add<sdk::ConsentDialog>();
            dialog.status = root.Add<Text>();
            dialog.folderLink = root.Add<Text>();
        });
        Scenes::Register("Empty", [](SceneObject&) {});
        if (consent) sdk::Privacy::StoreAnswer(*consent);
        Corvane::Start(options);
        Step(5);
    }

    Corvane::Completion Note() {
        return [this](bool result) { results.push_back(result); };
    }
    std::vector<bool> TakeResults() { return std::exchange(results, {}); }

    static AdCard& Card() { return *Ref<AdCard>(Scenes::Find<AdCard>()); }
    static sdk::ConsentDialog& Dialog() { return *Ref<sdk::ConsentDialog>(Scenes::Find<sdk::ConsentDialog>()); }
    static Json PluginState() { return ParseJson(QelSdk::LogSdkDebugInfo().value()); }

    static std::vector<Json> RecordedEvents() {
        std::istringstream file(Files::Read(sdk::AnalyticsFile::Path()).value_or(""));
        std::vector<Json> events;
        for (std::string line; std::getline(file, line);) events.push_back(ParseJson(line));
        return events;
    }

    Owner listener;
    std::vector<bool> results;
};

TEST_F(FacadeTest, StartUpWaitsForTheFirstAnswerAndRemembersIt) {
    Start(std::nullopt);
    const auto noteConsent = [this](const CorvaneInitCallbackResult& init) {
        results.push_back(init.AdsConsentGranted);
    };
    Corvane::SubscribeOnInitFinishedEvent(&listener, noteConsent);
    float bannerHeight = 0;
    Corvane::ShowBanner(&listener, [&](float height) { bannerHeight = height; });
    Corvane::OnGameStarted("00007");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Corvane: OnGameStarted is called too early.")));
    EXPECT_FALSE(Corvane::IsRewardedVideoAvailable());
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(RecordedEvents(), IsEmpty());

    sdk::ConsentDialog& dialog = Dialog();
    dialog.Accept();
    dialog.Decline();
    EXPECT_THAT(TakeResults(), ElementsAre(true));
    EXPECT_EQ(bannerHeight, 150);
    EXPECT_EQ(RecordedEvents().back()["properties"]["level"], "00007");
    EXPECT_EQ(Corvane::GetPlayerCohortName(), "Default");

    Start(std::nullopt, {.cohort = "Bosses"});
    EXPECT_FALSE(Scenes::Find<sdk::ConsentDialog>());
    Corvane::SubscribeOnInitFinishedEvent(&listener, noteConsent);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(Corvane::GetPlayerCohortName(), "Bosses");
}

TEST_F(FacadeTest, AnEventsPropertiesAreReportedInTheOrderInWhichTheyWereAdded) {
    Start(true);
    EventProperties properties{{"zeta", std::int64_t{1}}, {"alpha", "two"}};
    properties["mid"] = 3.5;
    properties["zeta"] = std::int64_t{4};
    EXPECT_FALSE(properties.Add("alpha", true));
    Corvane::TrackCustomEvent("Ordered", properties);
    EXPECT_EQ(WriteJson(RecordedEvents().back()["properties"]), R"({"zeta":4,"alpha":"two","mid":3.5})");
}

TEST_F(FacadeTest, WithdrawingConsentDeletesTheRecordAndStopsIt) {
    Start(true);
    Corvane::TrackCustomEvent("Bad\xFF", {{"n", 1.5}}, "kind", {Corvane::AnalyticsProvider::Adjust}, {{"on", true}});
    Json event = RecordedEvents().back();
    event.erase("time");
    event.erase("session");
    EXPECT_EQ(WriteJson(event),
              R"({"event":"Bad�","type":"kind","providers":["Adjust"],"properties":{"n":1.5},"context":{"on":true}})");

    int closes = 0;
    for (int tap = 0; tap < 2; ++tap) Corvane::ShowGDPRSettings(&listener, [&] { ++closes; });
    EXPECT_EQ(Scenes::FindAll<sdk::ConsentDialog>().size(), 1u);
    Dialog().Decline();
    Corvane::TrackCustomEvent("Later");
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(std::filesystem::exists(sdk::AnalyticsFile::Path()));
    EXPECT_EQ(PluginState()["hasUserConsent"], false);

    Corvane::ShowRewardedVideo(&listener, Note());
    RunFor(3.2);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_FALSE(Settings::Has("total_ads_revenue_key"));
}

TEST_F(FacadeTest, TheAnalyticsFileKeepsItsNewestWholeLines) {
    Start(true);
    for (std::int64_t i = 0; i < 100; ++i) Corvane::TrackCustomEvent(std::string(5000, 'x'), {{"i", i}});
    Corvane::TrackCustomEvent(std::string(sdk::AnalyticsFile::kMaxBytes, 'x'));
    EXPECT_LE(std::filesystem::file_size(sdk::AnalyticsFile::Path()), sdk::AnalyticsFile::kMaxBytes);
    EXPECT_GE(RecordedEvents().size(), 20u);
    EXPECT_EQ(RecordedEvents().back()["properties"]["i"], 99);
}

TEST_F(FacadeTest, WithConsentAWatchedVideoReachesTheSignals) {
    Start(true);
    Corvane::OnGameStarted("00001");
    RunFor(1.5);
    Corvane::OnGameFinished(true, 10, "00001");
    Corvane::ShowRewardedVideo(&listener, Note());
    Card().Click();
    RunFor(3.2);

    const Json signals = PluginState()["signals"];
    EXPECT_EQ(signals["play_time"], 1);
    EXPECT_EQ(signals["game_count"], 1);
    EXPECT_EQ(signals["count_req"], 3);
    EXPECT_EQ(signals["rv_count_since_install"], 1);
    EXPECT_EQ(signals["rv_click_count_since_install"], 1);
    EXPECT_EQ(signals["rev_gen"]["rv"], 0.02);
    EXPECT_EQ(signals["last_x_session_desc"][1]["is_skipped"], 0);
}

TEST_F(FacadeTest, AShowThatNeverAppearsFailsOnceAndAnotherAdLoads) {
    Start(false);
    // The plug-in loses its ad behind the adapter's back, and the card that this opens is taken away unseen.
    QelSdk::ShowRewardedAd();
    Step(3);
    Card().Object().Destroy();
    Step();

    Corvane::ShowRewardedVideo(&listener, Note());
    RunFor(5);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(Time::IsFrozen());
    EXPECT_TRUE(Corvane::IsRewardedVideoAvailable());
}

/// With consent the mediation serves the ads, and without it the ad network, from its thread.
class AdsThreadTest : public FacadeTest, public testing::WithParamInterface<bool> {};

TEST_P(AdsThreadTest, AVideoFreezesTheGameAndPaysOnceAcrossASceneLoad) {
    Start(GetParam());
    EXPECT_EQ(QelSdk::IsInitialized(), !GetParam());
    std::vector<bool> availability;
    Corvane::SubscribeOnRewardedVideoLoaded(&listener, [&](bool available) { availability.push_back(available); });

    Corvane::ShowRewardedVideo(&listener, Note());
    Corvane::ShowRewardedVideo(&listener, Note());
    Corvane::ShowInterstitial(&listener, Note(), true);
    EXPECT_THAT(TakeResults(), ElementsAre(false, false));
    Step();
    const double gameTime = Time::Now();
    Scenes::LoadAsync("Empty");
    RunFor(2.8);
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_THAT(results, IsEmpty());

    RunFor(2);
    EXPECT_GT(Time::Now(), gameTime);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(availability, ElementsAre(true, false, true));
}

TEST_P(AdsThreadTest, AVideoClosedEarlyPaysNothingAndADeadOwnerHearsNothing) {
    Start(GetParam());
    Corvane::ShowRewardedVideo(&listener, Note());
    RunFor(1);
    AdCard& card = Card();
    card.Close();
    card.Close();
    RunFor(3);
    EXPECT_THAT(TakeResults(), ElementsAre(false));

    Corvane::ShowRewardedVideo(&listener, Note());
    listener.Renew();
    RunFor(4);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_TRUE(Corvane::IsRewardedVideoAvailable());
}

TEST_P(AdsThreadTest, InterstitialsSpareTheFirstThreeGamesAndComeAMinuteApart) {
    Start(GetParam());
    const auto isShown = [this](bool ignoreConditions = false) {
        Corvane::ShowInterstitial(&listener, Note(), ignoreConditions);
        RunFor(1.5);
        if (results.empty()) Card().Close();
        Step(5);
        EXPECT_EQ(results.size(), 1u);
        return TakeResults().at(0) == true;
    };
    for (int game = 0; game < 3; ++game) {
        EXPECT_FALSE(isShown());
        Corvane::OnGameFinished(false, 0, "00001");
    }
    EXPECT_TRUE(isShown());
    RunFor(59);
    EXPECT_FALSE(isShown());
    EXPECT_TRUE(isShown());
    EXPECT_TRUE(isShown(true));
}

TEST_P(AdsThreadTest, WithoutFillEverythingFailsAtOnce) {
    Start(GetParam(), {.adsFill = false});
    Corvane::SubscribeOnRewardedVideoLoaded(&listener, {});
    Corvane::SubscribeOnRewardedVideoLoaded(&listener, Note());
    Corvane::ShowRewardedVideo(&listener, Note());
    Corvane::ShowInterstitial(&listener, Note(), true);
    Corvane::ShowBanner(&listener, [](float) { ADD_FAILURE(); });
    EXPECT_THAT(TakeResults(), ElementsAre(false, false, false));
    RunFor(5);
    EXPECT_THAT(results, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Consent, AdsThreadTest, testing::Bool());

}  // namespace
}  // namespace hh
