/*
 * Stores lists of ad records in the settings as JSON, reads them back and describes them for
 * signals. ForEachField holds the stored layout for both directions, so reading and writing cannot
 * drift apart. Descriptions use their own key names and mostly leave out what is unset. Damaged
 * stored data yields an empty list, not an error.
 */
#include "publisher/qel/QelAdData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/storage/Settings.h"
#include "publisher/qel/JsonFields.h"

namespace hh {
namespace {

using namespace JsonFields;

/// Visits the stored fields in their order. `isShown` stands in for the one field that is never unset.
template <class Ad, class Visit>
void ForEachField(Ad& ad, std::optional<bool>& isShown, const Visit& visit) {
    // These keys are the storage format: after a rename, values in existing records would read as
    // unset.
    visit("Id", ad.Id);
    visit("Placement", ad.Placement);
    visit("AdNetwork", ad.AdNetwork);
    visit("Cpm", ad.Cpm);
    visit("CreativeId", ad.CreativeId);
    visit("ReviewCreativeId", ad.ReviewCreativeId);
    visit("IsShown", isShown);
    visit("IsClicked", ad.IsClicked);
    visit("Duration", ad.Duration);
    visit("IsSkipped", ad.IsSkipped);
    visit("Date", ad.Date);
}

QelAdData Decode(const Json& record) {
    QelAdData ad;
    std::optional<bool> isShown;
    ForEachField(ad, isShown, [&](const char* key, auto& field) { Read(record, key, field); });
    // A record without the flag counts as not shown.
    ad.IsShown = isShown.value_or(false);
    return ad;
}

Json Encode(const QelAdData& ad) {
    Json record;
    std::optional<bool> isShown = ad.IsShown;
    ForEachField(ad, isShown, [&](const char* key, const auto& field) { Write(record, key, field); });
    return record;
}

Json DescribeOne(const QelAdData& ad) {
    Json description;
    // Written even when empty, then as null, unlike the optional fields below.
    Write(description, "placement", ad.Placement);
    AddIfSet(description, "crea_id", ad.CreativeId);
    AddIfSet(description, "review_crea_id", ad.ReviewCreativeId);
    AddIfSet(description, "ad_network", ad.AdNetwork);
    AddIfSet(description, "cpm", ad.Cpm);
    AddIfSet(description, "date", ad.Date);
    AddIfSet(description, "duration", ad.Duration);
    description["is_shown"] = ad.IsShown ? 1 : 0;
    AddIfSet(description, "is_clicked", ad.IsClicked);
    AddIfSet(description, "is_skipped", ad.IsSkipped);
    return description;
}

Json ListOf(const std::vector<QelAdData>& ads, Json (*convert)(const QelAdData&)) {
    // Makes an empty list come out as [] and not null; LoadList accepts only an array.
    Json list = Json::array();
    for (const QelAdData& ad : ads) list.push_back(convert(ad));
    return list;
}

}  // namespace

std::vector<QelAdData> QelAdData::LoadList(std::string_view key, std::size_t capacity, Keep keep) {
    try {
        const Json list = ParseJson(Settings::GetString(key));
        // Also covers a blank setting, which parses as null.
        if (!list.is_array()) return {};
        const std::size_t count = std::min(list.size(), capacity);
        // With 10 records and a capacity of 3, Oldest reads positions 0 to 2, otherwise 7 to 9. As
        // `count` never exceeds the size, the subtraction cannot wrap around.
        const std::size_t first = keep == Keep::Oldest ? 0 : list.size() - count;
        std::vector<QelAdData> ads;
        for (std::size_t i = first; i < first + count; ++i) ads.push_back(Decode(list[i]));
        return ads;
    } catch (const std::exception&) {
        // One unreadable record discards the whole list, including those already decoded.
        return {};
    }
}

void QelAdData::StoreList(std::string_view key, const std::vector<QelAdData>& ads) {
    Settings::SetString(key, WriteJson(ListOf(ads, Encode)));
}

Json QelAdData::Describe(const std::vector<QelAdData>& ads) { return ListOf(ads, DescribeOne); }

void QelAdData::Update(const QelAdData& newer) {
    // Details already known win: a Cpm of 1.5 stays when `newer` has 2.0, while an unset one
    // becomes 2.0. Id and Placement are left alone.
    if (AdNetwork.empty()) AdNetwork = newer.AdNetwork;
    if (CreativeId.empty()) CreativeId = newer.CreativeId;
    if (ReviewCreativeId.empty()) ReviewCreativeId = newer.ReviewCreativeId;
    if (!Cpm.has_value()) Cpm = newer.Cpm;
    if (!IsClicked.has_value()) IsClicked = newer.IsClicked;
    if (!Duration.has_value()) Duration = newer.Duration;
    if (!IsSkipped.has_value()) IsSkipped = newer.IsSkipped;
    // These two follow the newer record even if that clears the date or turns IsShown back to
    // false.
    Date = newer.Date;
    IsShown = newer.IsShown;
}

}  // namespace hh
