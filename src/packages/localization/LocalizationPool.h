#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hh {

/// One language's texts.
struct LocalizationDictionaries {
    std::string language;
    /// Whether the device's language may select it.
    bool isIncluded = true;
    std::map<std::string, std::string, std::less<>> dictionaries;
};

struct LocalizationPool {
    static constexpr std::string_view kPath = "Localization/Translations.txt";

    /// The file's own heading describes its form. Throws `AssetError` for a line that breaks it.
    static LocalizationPool Load();

    std::vector<LocalizationDictionaries> localizationDictionaries;
};

}  // namespace hh
