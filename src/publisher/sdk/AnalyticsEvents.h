#pragma once

#include <optional>
#include <string>

#include "publisher/sdk/SharedEvent.h"

namespace hh::sdk {

enum class AdFormat { Banner, Interstitial, RewardedVideo };

struct GameResult {
    bool won = false;
    int durationMilliseconds = 0;
};

struct PerformanceMetrics {
    int badFrames = 0;
    int terribleFrames = 0;
};

/// Where the installation came from.
struct AttributionData {
    std::string userId;
    std::string network;
    std::string campaign;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
};

struct ImpressionInfo {
    std::optional<AdFormat> format;
    std::optional<double> revenue;
};

/// What is known of one full-screen ad so far.
struct AdEventInfo {
    std::string impressionId;
    std::string networkName;
    std::string creativeId;
    std::string reviewCreativeId;
    std::optional<double> price;
    std::optional<bool> rewarded;
    int displayMilliseconds = 0;
};

/// The life of one kind of full-screen ad.
struct AdEvents {
    using AdEvent = SharedEvent<const AdEventInfo&>;

    AdEvent onLoadRequest;
    AdEvent onLoaded;
    AdEvent onShown;
    AdEvent onReview;
    AdEvent onClicked;
    AdEvent onClosed;
};

/// What the analytics manager tells the rest of the SDK. A handler must expect any thread.
namespace AnalyticsEvents {

inline SharedEvent<const GameResult&> onGameFinished;
inline SharedEvent<const PerformanceMetrics&> onPerformanceMetrics;
inline SharedEvent<const AttributionData&> onAttributionChanged;
inline SharedEvent<const ImpressionInfo&> onImpressionTracked;
inline AdEvents interstitial;
inline AdEvents rewardedVideo;

}  // namespace AnalyticsEvents
}  // namespace hh::sdk
