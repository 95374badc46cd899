/*
 * Imitates an ad plug-in as a Java class whose methods share one `Plugin` object. A call to a
 * method only changes that object's state or queues work in it: neither the callback proxy nor the
 * scene is touched at that moment. The update opens a card for each queued show, and the late
 * update hands the queued events, as JSON texts, to the proxy. `initialize` has to come first,
 * since it supplies the proxy, and a show needs a load before it.
 */
#include "publisher/standins/AdPluginStandIn.h"

#include <thread>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "publisher/Json.h"
#include "publisher/java/ClassNames.h"
#include "publisher/java/Java.h"
#include "publisher/standins/AdCard.h"

namespace hh {
namespace {

using sdk::AdFormat;

constexpr int kNoFillCode = 204;

// A rewarded video with the kind `Loaded` gives `OnRewardedAdLoadedEvent`, an interstitial
// `OnInterstitialLoadedEvent`.
std::string EventName(AdFormat format, std::string_view kind) {
    return fmt::format("{}{}Event", format == AdFormat::RewardedVideo ? "OnRewardedAd" : "OnInterstitial", kind);
}

const std::string& TextAt(const Java::Arguments& arguments, std::size_t index) {
    return Java::As<std::string>(arguments.at(index));
}

}  // namespace

/// Whoever calls an operation holds `lock`.
class AdPluginStandIn::Plugin {
public:
    explicit Plugin(bool hasFill) : m_HasFill(hasFill) {}

    void Initialize(const Java::Value& callback) {
        // The cast gives null if the callback is not a proxy. `isInitialized` then stays false,
        // and the event below waits in the outbox, since the late update sends nothing without a
        // proxy.
        proxy = std::dynamic_pointer_cast<Java::Proxy>(Java::As<Java::ObjectPtr>(callback));
        Send({{"name", "OnSdkInitializedEvent"}, {"isSuccessfullyInitialized", true}});
    }

    void Load(AdFormat format) {
        // Before `initialize` there is nobody to tell, so the request is dropped without an event.
        if (!proxy) return;
        if (!m_HasFill) {
            Send({{"name", EventName(format, "LoadFailed")}, {"errorCode", kNoFillCode}, {"errorMessage", "No fill"}});
            return;
        }
        // Replaces an earlier ad of the same format. Both formats share the counter, so an
        // interstitial and then a rewarded video become `ad-1` and `ad-2`.
        m_Ads[format] = {fmt::format("ad-{}", ++m_LoadCount), true};
        Send(AdEvent(format, "Loaded"));
    }

    bool IsReady(AdFormat format) { return m_Ads[format].isReady; }

    void Show(AdFormat format) {
        // Showing uses the ad up, so a second show does nothing until the next load. The id stays
        // in place, because the events of the open card still carry it.
        if (std::exchange(m_Ads[format].isReady, false)) toShow.push_back(format);
    }

    Json AdEvent(AdFormat format, std::string_view kind) {
        return {{"name", EventName(format, kind)},
                {"id", m_Ads[format].id},
                {"adFormat", format == AdFormat::RewardedVideo ? "rewarded" : "interstitial"},
                {"revenue", AdCard::NominalRevenue(format)},
                {"creativeId", AdCard::CreativeId(format)}};
    }

    void Send(const Json& event) { outbox.push_back(WriteJson(event)); }

    std::mutex lock;
    std::shared_ptr<Java::Proxy> proxy;
    /// All that it has been told, which is its debug information.
    Json configuration = Json::object();
    std::vector<AdFormat> toShow;
    std::vector<std::string> outbox;

private:
    struct Ad {
        std::string id;
        bool isReady = false;
    };

    bool m_HasFill;
    int m_LoadCount = 0;
    std::map<AdFormat, Ad> m_Ads;
};

AdPluginStandIn::AdPluginStandIn(bool hasFill) : m_Plugin(std::make_shared<Plugin>(hasFill)) {}

void AdPluginStandIn::OnCreate() {
    using Args = const Java::Arguments&;
    Java::ClassDefinition definition;
    // Wraps `body` so that it runs under the plug-in's lock. The choice between the branches must
    // fall at compile time, because a void result cannot be returned as a `Java::Value`; such a
    // body yields an empty value instead.
    const auto define = [&](const std::string& name, auto body) {
        definition.methods[name] = [plugin = m_Plugin, body](Args args) -> Java::Value {
            const std::lock_guard lock(plugin->lock);
            if constexpr (std::is_void_v<decltype(body(*plugin, args))>) {
                body(*plugin, args);
                return {};
            } else {
                return body(*plugin, args);
            }
        };
    };
    // The lambda keeps `key` as a bare pointer, so pass a literal or something else that lives as
    // long as the Java class.
    const auto defineFlag = [&](const std::string& name, const char* key) {
        define(name, [key](Plugin& plugin, Args args) { plugin.configuration[key] = Java::As<bool>(args.at(0)); });
    };
    const auto definePairs = [&](const std::string& name, const char* key) {
        // Pairs gather in one JSON object under `key`, and a repeated name replaces its value.
        define(name,
               [key](Plugin& plugin, Args args) { plugin.configuration[key][TextAt(args, 0)] = TextAt(args, 1); });
    };
    // The name `Interstitial` defines `loadInterstitial`, `isInterstitialReady` and
    // `showInterstitial`.
    const auto defineFormat = [&](const std::string& name, AdFormat format) {
        define("load" + name, [format](Plugin& plugin, Args) { plugin.Load(format); });
        define("is" + name + "Ready", [format](Plugin& plugin, Args) { return plugin.IsReady(format); });
        define("show" + name, [format](Plugin& plugin, Args) { plugin.Show(format); });
    };

    define("initialize", [](Plugin& plugin, Args args) { plugin.Initialize(args.at(0)); });
    define("isInitialized", [](Plugin& plugin, Args) { return plugin.proxy != nullptr; });
    define("logSdkDebugInfo", [](Plugin& plugin, Args) { return WriteJson(plugin.configuration); });
    // Replaces all the signals gathered so far, whereas `setPublisherSignal` adds a single one.
    define("setPublisherSignals",
           [](Plugin& plugin, Args args) { plugin.configuration["signals"] = ParseJson(TextAt(args, 0)); });
    definePairs("setPublisherSignal", "signals");
    definePairs("setSdkParameter", "parameters");
    defineFlag("setHasUserConsent", "hasUserConsent");
    defineFlag("setDoNotSell", "doNotSell");
    defineFlag("setVerboseLogging", "verboseLogging");
    defineFlag("setTestMode", "testMode");
    defineFormat("Interstitial", AdFormat::Interstitial);
    defineFormat("RewardedAd", AdFormat::RewardedVideo);

    Java::Register(Java::kAdPluginClass, std::move(definition));
    Java::Register(Java::kAdPluginCallbackInterface, {});
}

void AdPluginStandIn::OnUpdate() {
    std::unique_lock lock(m_Plugin->lock);
    const std::vector<AdFormat> formats = std::exchange(m_Plugin->toShow, {});
    // `OpenCard` takes the same lock to queue its events, and a thread must not lock a
    // `std::mutex` that it already holds.
    lock.unlock();
    for (const AdFormat format : formats) OpenCard(format);
}

void AdPluginStandIn::OnLateUpdate() {
    std::unique_lock lock(m_Plugin->lock);
    if (m_Plugin->outbox.empty() || !m_Plugin->proxy) return;
    const std::vector<std::string> events = std::exchange(m_Plugin->outbox, {});
    const std::shared_ptr<Java::Proxy> proxy = m_Plugin->proxy;
    // A handler of the proxy may call the plug-in's methods, which need this lock, while this
    // thread waits in `join`; holding it here would be a deadlock. What such calls queue goes out
    // in the next late update.
    lock.unlock();
    // The thread may refer to the locals because it is joined before they go. Each call is guarded
    // by itself, as an exception that left the thread's function would terminate the program.
    std::thread([&] {
        for (const std::string& event : events) Guarded([&] { proxy->Invoke("onEvent", {event}); });
    }).join();
}

void AdPluginStandIn::OpenCard(AdFormat format) {
    // The card's handlers call this after `OpenCard` has returned, so it captures by value and
    // takes the lock itself. A closed interstitial sends `Hidden` without `rewardUser`.
    const auto send = [this, format](std::string_view kind, std::optional<bool> rewardUser = {}) {
        const std::lock_guard lock(m_Plugin->lock);
        Json event = m_Plugin->AdEvent(format, kind);
        if (rewardUser && format == AdFormat::RewardedVideo) event["rewardUser"] = *rewardUser;
        m_Plugin->Send(event);
    };
    AdCard& card = AdCard::Open(format);
    card.onClicked.Subscribe(this, [send] { send("Clicked"); });
    card.onClosed.Subscribe(this, [send](bool watched) { send("Hidden", watched); });
    send("Displayed");
    send("Impression");
}

}  // namespace hh
