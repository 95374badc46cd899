#include "FakePluginTest.h"
#include "engine/core/Time.h"
#include "publisher/qel/QelAdsAdapter.h"
#include "publisher/qel/QelEventExecutor.h"
#include "publisher/qel/QelLogger.h"
#include "publisher/qel/QelPreferences.h"
#include "publisher/qel/QelSdkCallbacks.h"
#include "publisher/qel/QelSdkInitializer.h"

namespace hh {
namespace {

using QelSdkCallbacks::Interstitial;
using QelSdkCallbacks::Rewarded;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class QelEventsThreadTest : public FakePluginTest {
protected:
    void SetUp() override {
        FakePluginTest::SetUp();
        QelSdk::Initialize(QelSdkInitializationMode::Standalone);
    }

    static std::string Describe(bool flag) { return fmt::format(" {}", flag); }
    static std::string Describe(const auto& record) { return " " + record.ToString(); }

    void Hear(auto& event, const std::string& label) {
        const auto note = [this, label, main = std::this_thread::get_id()](const auto&... payload) {
            heard.push_back((std::this_thread::get_id() == main ? "main " : "java ") +
                            (label + ... + Describe(payload)));
        };
        event.Subscribe(&listener, note, label);
    }

    void HearAll(auto& events, const std::string& format) {
        Hear(events.OnAdLoaded, format + " loaded");
        Hear(events.OnAdLoadFailed, format + " failed");
        Hear(events.OnAdDisplayed, format + " displayed");
        Hear(events.OnAdClicked, format + " clicked");
        Hear(events.OnAdImpression, format + " impression");
        Hear(events.OnAdHidden, format + " hidden");
    }

    std::vector<std::string> heard;
};

TEST_F(QelEventsThreadTest, EachOfTheThirteenEventsBringsItsPayloadOnItsThread) {
    Hear(QelSdkCallbacks::OnSdkInitialized, "initialized");
    HearAll(Interstitial, "fs");
    HearAll(Rewarded, "rv");
    const std::pair<std::string, std::string> cases[] = {
        {"OnSdkInitializedEvent", "main initialized true"},
        {"OnInterstitialLoadedEvent", "main fs loaded {0}"},
        {"OnInterstitialLoadFailedEvent", "main fs failed {1}"},
        {"OnInterstitialDisplayedEvent", "main fs displayed {0}"},
        {"OnInterstitialClickedEvent", "main fs clicked {0}"},
        {"OnInterstitialImpressionEvent", "java fs impression {0}"},
        {"OnInterstitialHiddenEvent", "main fs hidden {0}"},
        {"OnRewardedAdLoadedEvent", "main rv loaded {0}"},
        {"OnRewardedAdLoadFailedEvent", "main rv failed {1}"},
        {"OnRewardedAdDisplayedEvent", "main rv displayed {0}"},
        {"OnRewardedAdClickedEvent", "main rv clicked {0}"},
        {"OnRewardedAdImpressionEvent", "java rv impression {0}"},
        {"OnRewardedAdHiddenEvent", "main rv hidden true {0}"},
    };
    for (const auto& [name, expected] : cases) {
        Send(R"({"name":")" + name + R"(","id":7,"adFormat":"f","revenue":"0.0125","creativeId":"c","errorCode":204,)" +
             R"("errorMessage":"No fill","isSuccessfullyInitialized":"TRUE"})");
        EXPECT_EQ(heard.size(), expected.starts_with("java") ? 1u : 0u) << name;
        Step();
        const std::string ad = "[QelAdInfo: name=" + name + ", id=7, adFormat=f, revenue=0.0125, creativeId=c]";
        EXPECT_THAT(std::exchange(heard, {}),
                    ElementsAre(fmt::format(fmt::runtime(expected), ad, "[ErrorInfo code: 204, message: No fill]")));
    }
}

TEST_F(QelEventsThreadTest, BadTextIsLoggedAndDropped) {
    HearAll(Rewarded, "rv");
    const std::string failed = "[QelSdk] Publisher callback execution failed: ";
    const std::string named = R"({"name":"OnRewardedAdLoadedEvent","id":)";
    const std::pair<std::string, std::string> cases[] = {
        {"", "Failed to forward event due to invalid event data"},
        {"null", "Failed to forward event due to invalid event data"},
        {"{}", "Event name is missing in the forwarded event data"},
        {R"({"name":null})", "Event name is missing in the forwarded event data"},
        {named, failed},
        {"[1]", failed},
        {named + "\"\xC3\x28\"}", failed},
        {named + std::string(100000, '[') + std::string(100000, ']') + "}", failed},
    };
    for (const auto& [text, error] : cases) {
        Send(text);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error))) << text.substr(0, 60);
    }
    SendEvent("OnRewardedAdloadedEvent");
    EXPECT_TRUE(Logged("Unknown Qel Ads event fired: OnRewardedAdloadedEvent"));
    Step();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(QelEventsThreadTest, AnEventGoesToTheHandlersItFoundOnArrivalUnlessTheyHaveDied) {
    Owner doomed;
    Interstitial.OnAdLoaded.Subscribe(&doomed, [](const QelAdInfo&) { ADD_FAILURE(); });
    for (const char* label : {"a", "b", "c", "d", "Last"}) Hear(Interstitial.OnAdLoaded, label);
    SendEvent("OnInterstitialLoadedEvent");
    Interstitial.Unsubscribe(&listener);
    Hear(Interstitial.OnAdLoaded, "late");
    doomed.Renew();
    Step();
    EXPECT_EQ(heard.size(), 5u);
    EXPECT_THAT(heard.back(), HasSubstr("Last"));
    EXPECT_TRUE(Logged("Event Last has too many subscribers (>5)"));
}

TEST_F(QelEventsThreadTest, AHandlerThatThrowsStopsNoOtherEvent) {
    const auto fail = [](const QelAdInfo&) { throw std::runtime_error("oops"); };
    Rewarded.OnAdImpression.Subscribe(&listener, fail);
    Rewarded.OnAdLoaded.Subscribe(&listener, fail);
    Hear(Rewarded.OnAdHidden, "hidden");
    SendEvent("OnRewardedAdImpressionEvent");
    SendEvent("OnRewardedAdLoadedEvent");
    Send(R"({"name":"OnRewardedAdHiddenEvent","rewardUser":false})");
    Step();
    EXPECT_THAT(heard, ElementsAre(HasSubstr("hidden false")));
    EXPECT_THAT(TakeErrors(), ElementsAre("[QelSdk] Error in event: OnRewardedAdImpressionEvent, oops",
                                          "[QelEventExecutor] Exception during event execution: oops"));
}

TEST_F(QelEventsThreadTest, NoEventIsLostOrReorderedWhileHandlersAndTheLoggerChange) {
    constexpr int kEvents = 300;
    std::vector<double> received;
    Rewarded.OnAdHidden.Subscribe(&listener, [&](bool, const QelAdInfo& ad) { received.push_back(ad.Revenue); });
    std::atomic<bool> isDone = false;
    std::thread java([&] {
        for (int i = 0; i < kEvents; ++i)
            Deliver(fmt::format(R"({{"name":"OnRewardedAdHiddenEvent","revenue":{}}})", i));
        isDone = true;
    });
    const Owner visitor;
    while (!isDone) {
        Rewarded.OnAdHidden.Subscribe(&visitor, [](bool, const QelAdInfo&) {});
        QelLogger::SetCurrentLogLevel(QelLogger::LogLevel::Debug);
        QelLogger::SetCustomLogger(nullptr);
        Step();
        Rewarded.Unsubscribe(&visitor);
    }
    java.join();
    Step();
    EXPECT_EQ(received.size(), kEvents);
    EXPECT_TRUE(std::ranges::is_sorted(received));
}

TEST(QelEventDataTest, NumbersAreReadInEveryStyleOrNotAtAll) {
    const std::pair<std::string, int> cases[] = {
        {R"(" 1,024 ")", 1024}, {R"("3.0")", 3},   {"3.0", 3},   {R"("2e2")", 200}, {R"x("(¤5)")x", -5},
        {R"("7-")", -7},        {R"("+7")", 7},    {"3.7", -1},  {R"("abc")", -1},  {R"("inf")", -1},
        {R"("--2")", -1},       {R"x("()")x", -1}, {"3e10", -1}, {"true", -1},      {"[4]", -1},
    };
    for (const auto& [value, code] : cases)
        EXPECT_EQ(QelEventData::Decode(R"({"errorCode":)" + value + "}")->error.Code, code) << value;
}

using QelPlumbingTest = EngineTest;

TEST_F(QelPlumbingTest, QueuedActionsWaitForAnExecutorAndTheirOwnForTheNextFrame) {
    int runs = 0;
    QelEventExecutor::ExecuteOnMainThread([&] {
        ++runs;
        QelEventExecutor::ExecuteOnMainThread([&] { ++runs; });
    });
    Step();
    EXPECT_EQ(runs, 0);
    QelEventExecutor::InitializeIfNeeded();
    Step();
    EXPECT_EQ(runs, 1);
    FindActive("QelEventExecutor")->SetActive(false);
    QelEventExecutor::InitializeIfNeeded();
    Step();
    EXPECT_EQ(runs, 2);
}

TEST_F(QelPlumbingTest, TheLogLevelDropsWhatIsFiner) {
    QelLogger::SetCurrentLogLevel(QelLogger::LogLevel::Warning);
    QelLogger::LogDebug("fine");
    QelLogger::LogWarning("coarse");
    QelLogger::SetCurrentLogLevel(QelLogger::LogLevel::None);
    QelLogger::LogError("fine");
    EXPECT_TRUE(Logged("[QelSdk] coarse"));
    EXPECT_FALSE(Logged("fine"));
}

TEST_F(QelPlumbingTest, WithoutThePluginEveryCallIsSkipped) {
    QelSdk::Initialize(QelSdkInitializationMode::Standalone);
    QelSdk::ShowInterstitial();
    EXPECT_FALSE(QelSdk::IsInitialized());
    EXPECT_FALSE(QelSdk::LogSdkDebugInfo());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not found"), HasSubstr("not found")));
}

TEST_F(QelPlumbingTest, AFailedInitialisationIsReportedAndNotRepeated) {
    Java::Register(Java::kAdPluginClass, {});
    Java::Register(Java::kAdPluginCallbackInterface, {});
    for (int i = 0; i < 2; ++i) QelSdk::Initialize(QelSdkInitializationMode::Standalone);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("QelSdkInitializer initialization failed: No such method")));
}

struct RecordingListener : sdk::IAdListener {
    void OnInitialized() override { told += " initialized"; }
    void OnLoadStarted() override { told += " loading"; }
    void OnLoaded() override { told += " loaded"; }
    void OnLoadFailed() override { told += " failed"; }
    void OnImpression(int mediationType) override { told += fmt::format(" impression({})", mediationType); }
    void OnReviewed(const std::string&) override { told += " reviewed"; }
    void OnClicked() override { told += " clicked"; }
    void OnDismissed(bool rewardUser) override { told += fmt::format(" dismissed({})", rewardUser); }

    std::string told;
};

class QelAdapterThreadTest : public FakePluginTest {
protected:
    void StartAdapter() {
        SceneObject::Create("Sdk").Add<sdk::ExponentialBackoff>();
        adapter.emplace(sdk::AdListeners{interstitial, rewardedVideo, &rewardedInterstitial});
        adapter->Initialize(false, true, [this] { ++initializations; });
    }

    /// Real seconds from the event to the next load.
    double WaitAfter(const std::string& event) {
        TakeCalls();
        const double start = Time::UnscaledNow();
        SendEvent(event);
        EXPECT_TRUE(RunUntil([this] { return TakeCalls() == std::vector<std::string>{"loadInterstitial"}; }, 70));
        return Time::UnscaledNow() - start;
    }

    RecordingListener interstitial;
    RecordingListener rewardedVideo;
    RecordingListener rewardedInterstitial;
    std::optional<QelAdsAdapter> adapter;
    int initializations = 0;
};

TEST_F(QelAdapterThreadTest, SetsTheNetworkUpInOrderAndCallsBackOnce) {
    Settings::SetInt("qel_test_ads_enabled", 2);
    Settings::SetInt("qel_debug_mode_enabled", 1);
    StartAdapter();
    EXPECT_THAT(TakeCalls(), ElementsAre("setPublisherSignals", "setHasUserConsent false", "setDoNotSell true",
                                         "setSdkParameter enable_self_attribution_tracking true", "setTestMode false",
                                         "setVerboseLogging true", "setSdkParameter diagnostic_sampling_percentage 100",
                                         "initialize"));
    SendEvent("OnSdkInitializedEvent");
    SendEvent("OnSdkInitializedEvent");
    Step();
    EXPECT_EQ(initializations, 1);
    adapter->SetConsent(true, true);
    EXPECT_THAT(TakeCalls(), ElementsAre("setHasUserConsent true", "setDoNotSell false"));
}

TEST_F(QelAdapterThreadTest, WithMediationThePluginIsNotInitialised) {
    QelSdkInitializer::SetupSdk(QelSdkInitializationMode::WithMediation, true, false, {{"z", "1"}, {"a", "2"}});
    EXPECT_THAT(TakeCalls(), ElementsAre("setPublisherSignals", "setHasUserConsent true", "setDoNotSell false",
                                         HasSubstr("enable_self"), "setSdkParameter z 1", "setSdkParameter a 2",
                                         "setTestMode false", "setVerboseLogging false"));
}

TEST_F(QelAdapterThreadTest, FailedLoadsAreRetriedEverLaterInRealTimeUntilAnAdCloses) {
    StartAdapter();
    Time::SetScale(0);
    adapter->InitializeInterstitial();
    EXPECT_EQ(TakeCalls().back(), "loadInterstitial");
    const std::string failed = "OnInterstitialLoadFailedEvent";
    EXPECT_NEAR(WaitAfter(failed), 1, 0.06);
    // A second failure during the wait changes nothing, and neither does a load that succeeds.
    SendEvent(failed);
    EXPECT_NEAR(WaitAfter(failed), 2, 0.06);
    SendEvent("OnInterstitialLoadedEvent");
    for (const double delay : {4, 8, 15, 30, 60, 60}) EXPECT_NEAR(WaitAfter(failed), delay, 0.06);
    EXPECT_TRUE(Logged("ExponentialBackoff: QelAdsAdapter: LoadInterstitial will wait: 15 seconds before callback"));

    EXPECT_NEAR(WaitAfter("OnInterstitialHiddenEvent"), 0, 0.06);
    EXPECT_TRUE(Logged("QelAdsAdapter: OnInterstitialDismissedEvent  - [QelAdInfo: "));
    EXPECT_NEAR(WaitAfter(failed), 1, 0.06);
}

TEST_F(QelAdapterThreadTest, AnInterstitialShownInPlaceOfAVideoReportsToTheRewardedInterstitial) {
    StartAdapter();
    adapter->InitializeInterstitial();
    Send(R"({"name":"OnInterstitialLoadedEvent","id":"i","revenue":0.5})");
    Step();
    EXPECT_EQ(adapter->GetInterstitialInfo().networkName, "TAMBER_BIDDING");
    EXPECT_EQ(adapter->GetInterstitialImpressionInfo().revenue, 0.5);
    EXPECT_TRUE(adapter->ShowInterstitial(true));
    for (const std::string kind : {"Impression", "Clicked", "Hidden"}) SendEvent("OnInterstitial" + kind + "Event");
    Step();
    EXPECT_EQ(interstitial.told, " loading initialized loaded loading");
    EXPECT_EQ(rewardedInterstitial.told, " loading initialized loaded impression(3) clicked dismissed(true) loading");
    EXPECT_EQ(rewardedVideo.told, "");
}

}  // namespace
}  // namespace hh
