#include <nlohmann/json.hpp>

#include "FakePluginTest.h"
#include "engine/core/BuildInfo.h"
#include "publisher/qel/QelPublisherSignals.h"
#include "publisher/sdk/AnalyticsStorage.h"
#include "publisher/sdk/MainThreadExecutor.h"
#include "publisher/sdk/Privacy.h"

namespace hh {
namespace {

namespace Events = sdk::AnalyticsEvents;
using sdk::AdFormat;

class QelSignalsTest : public FakePluginTest {
protected:
    /// A new launch on the same settings.
    void Launch(bool consent = true) {
        SetUp();
        SceneObject::Create("Sdk").Add<sdk::MainThreadExecutor>();
        sdk::Privacy::StoreAnswer(consent);
        sdk::Analytics::BeginSession();
        sdk::Analytics::SetConsent(consent);
        QelPublisherSignals::Initialize(consent, false);
    }

    /// Has them sent again, at the price of one load request.
    Json Signals() {
        Events::interstitial.onLoadRequest.Raise({.impressionId = "probe"});
        return ParseJson(signals);
    }

    static void WatchVideo(const std::string& id) {
        sdk::AdEvents& video = Events::rewardedVideo;
        video.onLoadRequest.Raise({.impressionId = id});
        video.onLoaded.Raise({.impressionId = id, .networkName = "first", .price = 2.0});
        video.onShown.Raise({});
        Events::onImpressionTracked.Raise({AdFormat::RewardedVideo, 0.25});
        Events::onImpressionTracked.Raise({AdFormat::Banner, 9.0});
        video.onReview.Raise({.reviewCreativeId = "review"});
        video.onClicked.Raise({});
        video.onClosed.Raise({id, "second", "creative", "", 7.0, true, 3999});
    }
};

TEST_F(QelSignalsTest, WithoutConsentThereIsOneKeyAndNothingIsCollected) {
    Launch(false);
    QelPublisherSignals::Initialize(true, false);
    WatchVideo("a");
    EXPECT_THAT(TakeCalls(), testing::ElementsAre("setPublisherSignals"));
    EXPECT_EQ(signals, fmt::format(R"({{"engine_version":"{}"}})", sdk::Analytics::kSdkVersion));
    EXPECT_FALSE(Settings::Has("prev_ad_session_key") || Settings::Has("session_start_date_key"));
}

TEST_F(QelSignalsTest, WithConsentTheObjectTellsOfBothLaunches) {
    Launch();
    for (const char* unset : {"prev_session_start_date", "mmp_id", "kex_impression_id"})
        EXPECT_FALSE(ParseJson(signals).contains(unset)) << unset;
    sdk::Analytics::SetAttribution({.network = "net", .costAmount = 1.5});
    sdk::AnalyticsStorage::kGames.Increase();
    WatchVideo("a");
    EXPECT_EQ(Settings::GetString("first_ad_sessions_key"),
              R"([{"Id":"a","Placement":"rv","AdNetwork":"first","Cpm":2.0,"CreativeId":"creative",)"
              R"("ReviewCreativeId":"review","IsShown":true,"IsClicked":true,"Duration":3,"IsSkipped":false,)"
              R"("Date":"2026-06-01T12:00:00.000Z"}])");
    EXPECT_EQ(Settings::GetString("total_ads_revenue_key"), R"({"FsAmount":0.0,"RvAmount":0.25})");
    EXPECT_EQ(Settings::GetString("attribution_data_key"),
              R"({"Network":"net","Campaign":null,"CostType":null,"CostAmount":1.5,"CostCurrency":null})");

    hostOptions.startTime += std::chrono::hours(25) + std::chrono::milliseconds(42);
    Launch();
    EXPECT_EQ(WriteJson(ParseJson(signals)["attribution"]), R"({"network":"net","cost_amount":1.5})");
    sdk::Analytics::SetAttribution({"mmp", "net", "spring", "cpi", 1.5, "EUR"});
    sdk::AnalyticsStorage::kGames.Increase();
    sdk::AnalyticsStorage::kInterstitialsShown.Increase();
    Events::onGameFinished.Raise({true, 1999});
    Events::onGameFinished.Raise({false, 2999});
    Events::onPerformanceMetrics.Raise({5, 6});
    host->AdvanceWallClock(std::chrono::seconds(9));
    Events::interstitial.onLoadRequest.Raise({.impressionId = "b"});
    Events::interstitial.onLoaded.Raise({.impressionId = "b"});
    Events::onImpressionTracked.Raise({AdFormat::Interstitial, 0.5});
    Events::interstitial.onClosed.Raise({.impressionId = "b"});
    Events::interstitial.onClicked.Raise({});
    Events::rewardedVideo.onLoadRequest.Raise({.impressionId = "c"});

    const std::string a = R"({"placement":"rv","crea_id":"creative","review_crea_id":"review","ad_network":"first",
        "cpm":2.0,"date":"2026-06-01T12:00:00.000Z","duration":3,"is_shown":1,"is_clicked":1,"is_skipped":0})";
    const std::string b = R"({"placement":"fs","cpm":0.5,"date":"2026-06-02T13:00:09.042Z","duration":0,"is_shown":1,
        "is_clicked":0,"is_skipped":0})";
    const std::string expected = fmt::format(
        R"({{"engine_version":"{0}", "corvane_version":"1.0.0", "plugin_version":"1.0.1", "session_id":"{1}",
        "install_date":"2026-06-01T12:00:00.000Z", "session_start_date":"2026-06-02T13:00:00.042Z",
        "prev_session_start_date":"2026-06-01T12:00:00.000Z", "app_open_count_since_install":2,
        "session_count_since_install":2, "kex_user_id":"{2}", "mmp_id":"mmp", "game_count_since_install":2,
        "game_count":1, "perf_metrics":{{"bad_frames":5,"terrible_frames":6}}, "game_count_success":1, "play_time":3,
        "total_time":9,
        "attribution":{{"network":"net","campaign":"spring","cost_type":"cpi","cost_amount":1.5,"cost_currency":"EUR"}},
        "fs_load_index":2, "rv_load_index":1, "fs_count_since_install":1, "rv_count_since_install":0,
        "fs_click_count_since_install":1, "rv_click_count_since_install":1, "rev_gen":{{"fs":0.5,"rv":0.0}},
        "rev_gen_since_install":{{"fs":0.5,"rv":0.25}}, "kex_impression_id":"c", "kex_fs_impression_id":"b",
        "kex_rv_impression_id":"c", "count_req":2, "has_last_click":{{"fs":1,"rv":0}}, "last_x_session_desc":[{4}],
        "prev_x_session_desc":[{3}], "first_x_session_desc":[{3},{4}], "has_skip_prior_rv":1, "ads_consent_given":1,
        "idfa_authorization_status":"Authorized", "purchase_since_install":[], "is_premium":0}})",
        BuildInfo::Version(), sdk::Analytics::Session().id, Settings::GetString(sdk::AnalyticsStorage::kUserIdKey), a,
        b);
    EXPECT_EQ(signals, WriteJson(ParseJson(expected)));
    EXPECT_EQ(Settings::GetInt("fs_click_count_key"), 0) << "a click is stored with the next close";
}

TEST_F(QelSignalsTest, TheLaunchKeepsItsLastTwentyAdsAndTheInstallationItsFirst) {
    Launch();
    for (int i = 1; i <= 21; ++i) WatchVideo(std::to_string(i));
    const std::vector<QelAdData> last = QelAdData::LoadList("prev_ad_session_key", 100, QelAdData::Keep::Oldest);
    const std::vector<QelAdData> first = QelAdData::LoadList("first_ad_sessions_key", 100, QelAdData::Keep::Oldest);
    ASSERT_EQ(last.size(), 20u);
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(last.front().Id + " " + last.back().Id, "2 21");
    EXPECT_EQ(first.front().Id + " " + first.back().Id, "1 20");
}

TEST_F(QelSignalsTest, AStoredHistoryIsReadNoFurtherThanTheLaunchHoldsIt) {
    Json ads = Json::array();
    for (int i = 1; i <= 1000; ++i) ads.push_back({{"Id", std::to_string(i)}, {"Placement", "rv"}});
    for (const char* key : {"first_ad_sessions_key", "prev_ad_session_key"}) Settings::SetString(key, WriteJson(ads));
    Launch();
    const auto ids = [](const std::vector<QelAdData>& list) { return list.front().Id + " " + list.back().Id; };
    const auto first = QelAdData::LoadList("first_ad_sessions_key", 20, QelAdData::Keep::Oldest);
    const auto last = QelAdData::LoadList("prev_ad_session_key", 20, QelAdData::Keep::Newest);
    EXPECT_EQ(ids(first), "1 20");
    EXPECT_EQ(ids(last), "981 1000");
    const Json signals = Signals();
    EXPECT_EQ(signals["prev_x_session_desc"].size(), 20u);
    EXPECT_EQ(signals["first_x_session_desc"].size(), 20u);
}

TEST_F(QelSignalsTest, DamagedHistoryReadsAsEmpty) {
    const std::string damaged[] = {
        "[{", "7", "[7]", R"([{"Cpm":"x"}])", R"({"Network":1,"FsAmount":1,"RvAmount":[]})", std::string(50000, '[')};
    for (const std::string& text : damaged) {
        for (const char* key : {"first_ad_sessions_key", "prev_ad_session_key", "total_ads_revenue_key",
                                "attribution_data_key", "fs_click_count_key"})
            Settings::SetString(key, text);
        Launch();
        const Json sent = Signals();
        for (const char* key : {"first_x_session_desc", "prev_x_session_desc", "attribution"})
            EXPECT_TRUE(sent.at(key).empty()) << key;
        EXPECT_EQ(sent.at("rev_gen_since_install").at("fs"), 0);
        EXPECT_EQ(sent.at("fs_click_count_since_install"), 0);
    }
}

using QelSignalsThreadTest = QelSignalsTest;

TEST_F(QelSignalsThreadTest, EventsFromSeveralThreadsAreAllCounted) {
    Launch();
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 3; ++thread) {
        threads.emplace_back([thread] {
            for (int i = 0; i < 8; ++i) {
                WatchVideo(fmt::format("{}-{}", thread, i));
                Events::onGameFinished.Raise({true, 1000});
                sdk::Analytics::SetAttribution({.network = "net"});
            }
        });
    }
    Step(20);
    threads.clear();
    Step();
    const Json sent = Signals();
    for (const char* key : {"rv_click_count_since_install", "game_count_success", "play_time"})
        EXPECT_EQ(sent.at(key), 24) << key;
    EXPECT_EQ(sent.at("count_req"), 25);
    EXPECT_EQ(sent.at("rev_gen").at("rv"), 6);
    EXPECT_EQ(Settings::GetInt("rv_click_count_key"), 24);
    EXPECT_TRUE(Settings::Has("attribution_data_key"));
}

}  // namespace
}  // namespace hh
