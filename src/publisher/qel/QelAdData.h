#pragma once

#include <optional>
#include <string>
#include <vector>

#include "publisher/Json.h"

namespace hh {

/// One ad of the history. An empty text is unset.
struct QelAdData {
    enum class Keep { Oldest, Newest };

    /// At most `capacity` records, the oldest or the newest of those stored. Empty if the setting is missing or
    /// damaged.
    static std::vector<QelAdData> LoadList(std::string_view key, std::size_t capacity, Keep keep);
    static void StoreList(std::string_view key, const std::vector<QelAdData>& ads);
    /// As the signals carry them.
    static Json Describe(const std::vector<QelAdData>& ads);

    /// Takes the newer record's date and `IsShown`, and of the rest only what is still unset here.
    void Update(const QelAdData& newer);

    std::string Id;  // of the impression
    std::string Placement;
    std::string AdNetwork;
    std::optional<double> Cpm;
    std::string CreativeId;
    std::string ReviewCreativeId;
    bool IsShown = false;
    std::optional<bool> IsClicked;
    std::optional<int> Duration;  // seconds
    std::optional<bool> IsSkipped;
    std::string Date;
};

}  // namespace hh
