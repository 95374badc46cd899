/*
 * Gathers the player's ad events into per-placement counters and lists of ad records, and writes
 * them out as signals. The events of one ad meet in Merge, which finds its record by impression id
 * and completes it, or adds a new one. The lists are saved at each merge, while revenue and click
 * counts are saved when an ad closes. Public methods take the lock themselves; Merge and
 * LoadTotalRevenue do not.
 */
#include "publisher/qel/QelAdsSignalsCollector.h"

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "publisher/qel/JsonFields.h"
#include "publisher/sdk/AnalyticsStorage.h"
#include "publisher/sdk/IsoDate.h"
#include "publisher/sdk/Privacy.h"

namespace hh {
namespace {

// Cpm, IsClicked, Duration and IsSkipped stay unset here, so that Update can tell what this event
// did not know from what it did.
QelAdData NewRecord(QelPlacement placement, const sdk::AdEventInfo& info) {
    return {.Id = info.impressionId,
            .Placement = placement == QelPlacement::Fs ? "fs" : "rv",
            .AdNetwork = info.networkName,
            .CreativeId = info.creativeId,
            .Date = sdk::IsoDateNow()};
}

/// False if the list has no record of that ad.
bool UpdateRecord(std::vector<QelAdData>& ads, const QelAdData& newer) {
    const auto found = std::ranges::find(ads, newer.Id, &QelAdData::Id);
    if (found != ads.end()) found->Update(newer);
    return found != ads.end();
}

// T is chosen by the caller: has_last_click asks for int, which turns the two flags into 0 or 1.
template <class T>
Json ByPlacement(T fs, T rv) {
    return {{"fs", fs}, {"rv", rv}};
}

}  // namespace

QelAdsSignalsCollector::QelAdsSignalsCollector()
    : _firstSessionAdsList(QelAdData::LoadList(FIRST_SESSION_ADS_KEY, SESSION_CAPACITY, QelAdData::Keep::Oldest)),
      _prevSessionAdsList(QelAdData::LoadList(PREV_SESSION_ADS_KEY, SESSION_CAPACITY, QelAdData::Keep::Newest)) {
    // By now the previous session's list has been read, which must happen before the first Merge
    // writes this session's ads under the same key.
    LoadTotalRevenue();
    for (PlacementHistory* history : {&m_Fs, &m_Rv}) history->clickCount = Settings::GetInt(history->clickCountKey);
}

void QelAdsSignalsCollector::UpdateLoadRequestInfo(QelPlacement placement, const sdk::AdEventInfo& info) {
    const std::lock_guard lock(_syncRoot);
    ++LoadRequestCount;
    // Sets two ids at once: the placement's own and the latest of either placement.
    m_CurrentAdId = Of(placement).impressionId = info.impressionId;
}

void QelAdsSignalsCollector::UpdateAdLoadedInfo(QelPlacement placement, const sdk::AdEventInfo& info) {
    QelAdData ad = NewRecord(placement, info);
    ad.Cpm = info.price;
    const std::lock_guard lock(_syncRoot);
    // The index starts at 1, so after two loads of a placement its signal says 3.
    ++Of(placement).loadIndex;
    Merge(ad);
}

void QelAdsSignalsCollector::UpdateAdImpressionInfo(const sdk::ImpressionInfo& info) {
    // Without a revenue there is nothing to record. Formats other than the two below are ignored
    // as well.
    if (!info.revenue) return;
    const std::lock_guard lock(_syncRoot);
    if (info.format == sdk::AdFormat::Interstitial) m_Fs.lastCpm = *info.revenue;
    if (info.format == sdk::AdFormat::RewardedVideo) m_Rv.lastCpm = *info.revenue;
}

void QelAdsSignalsCollector::UpdateAdShownInfo(QelPlacement placement, const sdk::AdEventInfo& /*info*/) {
    const std::lock_guard lock(_syncRoot);
    // Clears what belonged to the placement's previous ad, so that its click or review id does not
    // end up in the record of this one.
    Of(placement).isClicked = false;
    Of(placement).reviewCreativeId.clear();
    if (placement == QelPlacement::Rv) _isRvSkipped = false;
}

void QelAdsSignalsCollector::UpdateAdClickInfo(QelPlacement placement, const sdk::AdEventInfo& /*info*/) {
    const std::lock_guard lock(_syncRoot);
    PlacementHistory& history = Of(placement);
    history.isClicked = true;
    // Adding in double avoids integer overflow: at 2147483647 the sum is exactly 2147483648.0,
    // which the cast then brings back to the int maximum.
    history.clickCount = SaturatingCast<int>(history.clickCount + 1.0);
}

void QelAdsSignalsCollector::UpdateAdReviewInfo(QelPlacement placement, const sdk::AdEventInfo& info) {
    const std::lock_guard lock(_syncRoot);
    Of(placement).reviewCreativeId = info.reviewCreativeId;
}

void QelAdsSignalsCollector::UpdateAdCloseInfo(QelPlacement placement, const sdk::AdEventInfo& info) {
    QelAdData ad = NewRecord(placement, info);
    const std::lock_guard lock(_syncRoot);
    // An interstitial never rewards, so it sets this too; the plug-in expects as much.
    _isRvSkipped = !info.rewarded.value_or(false);

    PlacementHistory& history = Of(placement);
    ad.IsShown = true;
    // Whole seconds, with the rest cut off: 1999 ms is stored as 1.
    ad.Duration = info.displayMilliseconds / 1000;
    ad.IsSkipped = placement == QelPlacement::Rv && _isRvSkipped;
    ad.IsClicked = history.isClicked;
    // Fills the record's price only if the load left none, since Update keeps a value that is
    // already set. The revenue sums below use lastCpm either way: closes at 0.5 and 0.25 bring the
    // session to 0.75.
    ad.Cpm = history.lastCpm;
    ad.ReviewCreativeId = history.reviewCreativeId;
    history.totalRevenue += history.lastCpm;
    history.sessionRevenue += history.lastCpm;

    Merge(ad);
    Settings::SetString(TOTAL_REVENUE_KEY,
                        WriteJson({{"FsAmount", m_Fs.totalRevenue}, {"RvAmount", m_Rv.totalRevenue}}));
    Settings::SetInt(history.clickCountKey, history.clickCount);
}

void QelAdsSignalsCollector::AddSignals(Json& signals) const {
    // Held to the end, so all the values describe one moment and no event can change a list while
    // it is being described.
    const std::lock_guard lock(_syncRoot);
    signals["fs_load_index"] = m_Fs.loadIndex;
    signals["rv_load_index"] = m_Rv.loadIndex;
    signals["fs_count_since_install"] = sdk::AnalyticsStorage::kInterstitialsShown.Value();
    signals["rv_count_since_install"] = sdk::AnalyticsStorage::kRewardedVideosShown.Value();
    signals["fs_click_count_since_install"] = m_Fs.clickCount;
    signals["rv_click_count_since_install"] = m_Rv.clickCount;
    signals["rev_gen"] = ByPlacement(m_Fs.sessionRevenue, m_Rv.sessionRevenue);
    signals["rev_gen_since_install"] = ByPlacement(m_Fs.totalRevenue, m_Rv.totalRevenue);
    JsonFields::AddIfSet(signals, "kex_impression_id", m_CurrentAdId);
    JsonFields::AddIfSet(signals, "kex_fs_impression_id", m_Fs.impressionId);
    JsonFields::AddIfSet(signals, "kex_rv_impression_id", m_Rv.impressionId);
    signals["count_req"] = LoadRequestCount;
    signals["has_last_click"] = ByPlacement<int>(m_Fs.isClicked, m_Rv.isClicked);
    signals["last_x_session_desc"] = QelAdData::Describe(_activeSessionAdsQueue);
    signals["prev_x_session_desc"] = QelAdData::Describe(_prevSessionAdsList);
    signals["first_x_session_desc"] = QelAdData::Describe(_firstSessionAdsList);
    signals["has_skip_prior_rv"] = _isRvSkipped ? 1 : 0;
    signals["ads_consent_given"] = sdk::Privacy::HasConsent() ? 1 : 0;
    signals["idfa_authorization_status"] = sdk::Privacy::AdvertisingIdStatus();
    // The game sells nothing.
    signals["purchase_since_install"] = Json::array();
    signals["is_premium"] = 0;
}

void QelAdsSignalsCollector::LoadTotalRevenue() {
    // Both amounts go into locals first. If reading the second one throws, the first is dropped
    // too and both totals keep their initial 0.
    std::optional<double> fs;
    std::optional<double> rv;
    try {
        const Json stored = ParseJson(Settings::GetString(TOTAL_REVENUE_KEY));
        JsonFields::Read(stored, "FsAmount", fs);
        JsonFields::Read(stored, "RvAmount", rv);
    } catch (const std::exception&) {
        return;
    }
    m_Fs.totalRevenue = fs.value_or(0);
    m_Rv.totalRevenue = rv.value_or(0);
}

// The caller must hold _syncRoot, which cannot be locked twice by one thread. The session list is
// a sliding window: the 21st ad pushes out the first. The other list carries over from launch to
// launch and stops growing at 20, though records already in it are still updated.
void QelAdsSignalsCollector::Merge(const QelAdData& ad) {
    if (!UpdateRecord(_activeSessionAdsQueue, ad)) {
        if (_activeSessionAdsQueue.size() >= SESSION_CAPACITY)
            _activeSessionAdsQueue.erase(_activeSessionAdsQueue.begin());
        _activeSessionAdsQueue.push_back(ad);
    }
    // The next launch finds it as the previous one's.
    QelAdData::StoreList(PREV_SESSION_ADS_KEY, _activeSessionAdsQueue);

    if (!UpdateRecord(_firstSessionAdsList, ad)) {
        // Nothing in the list has changed, so there is nothing to store.
        if (_firstSessionAdsList.size() >= SESSION_CAPACITY) return;
        _firstSessionAdsList.push_back(ad);
    }
    QelAdData::StoreList(FIRST_SESSION_ADS_KEY, _firstSessionAdsList);
}

}  // namespace hh
