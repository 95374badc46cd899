#pragma once

#include <mutex>
#include <string_view>

#include "publisher/qel/QelAdData.h"
#include "publisher/sdk/AnalyticsEvents.h"

namespace hh {

/// "fs" (interstitial) and "rv" (rewarded video) in the signals and the stored records.
enum class QelPlacement { Fs, Rv };

/// The player's ad history, part of which is kept in the settings from launch to launch. Safe from any thread.
class QelAdsSignalsCollector {
public:
    static constexpr std::size_t SESSION_CAPACITY = 20;
    static constexpr std::string_view FIRST_SESSION_ADS_KEY = "first_ad_sessions_key";
    static constexpr std::string_view PREV_SESSION_ADS_KEY = "prev_ad_session_key";
    static constexpr std::string_view TOTAL_REVENUE_KEY = "total_ads_revenue_key";
    static constexpr std::string_view FS_CLICK_COUNT_KEY = "fs_click_count_key";
    static constexpr std::string_view RV_CLICK_COUNT_KEY = "rv_click_count_key";

    QelAdsSignalsCollector();

    void UpdateLoadRequestInfo(QelPlacement placement, const sdk::AdEventInfo& info);
    void UpdateAdLoadedInfo(QelPlacement placement, const sdk::AdEventInfo& info);
    void UpdateAdImpressionInfo(const sdk::ImpressionInfo& info);
    void UpdateAdShownInfo(QelPlacement placement, const sdk::AdEventInfo& info);
    /// The count is stored with the placement's next close.
    void UpdateAdClickInfo(QelPlacement placement, const sdk::AdEventInfo& info);
    void UpdateAdReviewInfo(QelPlacement placement, const sdk::AdEventInfo& info);
    void UpdateAdCloseInfo(QelPlacement placement, const sdk::AdEventInfo& info);

    /// Appends the keys from "fs_load_index" to "is_premium".
    void AddSignals(Json& signals) const;

private:
    struct PlacementHistory {
        std::string_view clickCountKey;
        int loadIndex = 1;
        std::string impressionId;  // of the last load request
        // Of the current ad.
        std::string reviewCreativeId;
        bool isClicked = false;
        double lastCpm = 0;

        double sessionRevenue = 0;
        // Since installation.
        double totalRevenue = 0;
        int clickCount = 0;
    };

    PlacementHistory& Of(QelPlacement placement) { return placement == QelPlacement::Fs ? m_Fs : m_Rv; }
    void LoadTotalRevenue();
    void Merge(const QelAdData& ad);

    /// Guards every field below, and the settings that mirror them.
    mutable std::mutex _syncRoot;
    int LoadRequestCount = 0;
    std::string m_CurrentAdId;
    PlacementHistory m_Fs{FS_CLICK_COUNT_KEY};
    PlacementHistory m_Rv{RV_CLICK_COUNT_KEY};
    std::vector<QelAdData> _firstSessionAdsList;
    std::vector<QelAdData> _activeSessionAdsQueue;  // oldest first
    std::vector<QelAdData> _prevSessionAdsList;
    bool _isRvSkipped = false;
};

}  // namespace hh
