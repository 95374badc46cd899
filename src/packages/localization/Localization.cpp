/*
 * Chooses one language set of the loaded pool and answers text lookups from it. OnCreate loads the
 * pool and then picks a language through Init, from the forced code in development builds or else
 * from the device's locale. Every choice ends in SetLanguage(code), which stores the code and its
 * index in the pool and then raises onLanguageChanged. The index is -1 when no usable set was
 * found, and the lookups test for that before they touch the pool.
 */
#include "packages/localization/Localization.h"

#include <algorithm>
#include <array>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

constexpr std::string_view kEnglish = "EN";

std::string_view LanguageOfLocale(std::string_view locale) {
    struct Match {
        std::string_view locale;
        std::string_view code;
    };
    // The first match wins, so the regional Chinese rows must stand before the plain "zh", which
    // would also match "zh_TW" by its language part.
    static constexpr std::array<Match, 17> kMatches{{{"zh_TW", "ZH-TW"},
                                                     {"zh_HK", "ZH-TW"},
                                                     {"zh_MO", "ZH-TW"},
                                                     {"zh", "ZH-CN"},
                                                     {"ar", "AR"},
                                                     {"fr", "FR"},
                                                     {"de", "DE"},
                                                     {"he", "HE"},
                                                     {"id", "ID"},
                                                     {"it", "IT"},
                                                     {"ja", "JA"},
                                                     {"ko", "KO"},
                                                     {"pt", "PT"},
                                                     {"ru", "RU"},
                                                     {"es", "ES"},
                                                     {"th", "TH"},
                                                     {"en", kEnglish}}};
    // Cuts the region off: "pt_BR" gives "pt" and so PT, while "zh_SG" has no row of its own and
    // falls to "zh", ZH-CN. A locale without a separator is kept whole.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-."));
    for (const Match& match : kMatches) {
        if (match.locale == locale || match.locale == language) return match.code;
    }
    return kEnglish;
}

int IndexOfIncluded(const LocalizationPool& pool, std::string_view code) {
    const auto& sets = pool.localizationDictionaries;
    const auto found =
        std::ranges::find_if(sets, [&](const auto& set) { return set.isIncluded && set.language == code; });
    return found == sets.end() ? -1 : static_cast<int>(found - sets.begin());
}

}  // namespace

Localization& Localization::Instance() {
    return s_Instance ? *s_Instance : SceneObject::Create("Localization").Add<Localization>();
}

void Localization::OnCreate() {
    // A second instance leaves before it loads a pool or raises the event, so the first one's
    // state stays untouched.
    if (s_Instance && s_Instance != this) {
        Object().Destroy();
        return;
    }
    // Set before Init, because listeners to its event may call Instance() and must find this
    // object rather than make another.
    s_Instance = this;
    if (!Object().Parent()) Object().KeepAcrossScenes();
    // The pool must be there before Init, which looks the language up in it.
    m_Pool = LocalizationPool::Load();
    Init();
}

void Localization::Init() {
    if (Application::IsDevelopmentBuild() && !m_ForcedLanguage.empty()) {
        SetLanguage(m_ForcedLanguage);
    } else {
        SetLanguage();
    }
}

void Localization::SetLanguage() { SetLanguage(LanguageOfLocale(Application::GetHost().Locale())); }

void Localization::SetLanguage(std::string_view code) {
    m_Language = IndexOfIncluded(m_Pool, code) >= 0 ? code : kEnglish;
    // Searched again because the code may have been replaced by English, which can itself be
    // missing or not included.
    m_LanguageIndex = IndexOfIncluded(m_Pool, m_Language);
    if (m_LanguageIndex < 0) Log::Error("ENGLISH NOT FOUND IN THE LOCALIZATION POOL");
    // Raised last, so that listeners already read the new texts. It is raised even if the language
    // is the same as before.
    onLanguageChanged.Raise();
}

void Localization::SetForcedLanguage(std::string_view code) {
    m_ForcedLanguage = code;
    Init();
}

const std::map<std::string, std::string, std::less<>>& Localization::Texts() const {
    // The result is a reference, so the empty case needs a map that outlives the call.
    static const std::map<std::string, std::string, std::less<>> kNone;
    if (m_LanguageIndex < 0) return kNone;
    return m_Pool.localizationDictionaries[static_cast<std::size_t>(m_LanguageIndex)].dictionaries;
}

std::string Localization::GetTranslation(std::string_view key) {
    const Localization& self = Instance();
    if (self.m_LanguageIndex >= 0) {
        const auto& set = self.m_Pool.localizationDictionaries[static_cast<std::size_t>(self.m_LanguageIndex)];
        if (const auto entry = set.dictionaries.find(key); entry != set.dictionaries.end()) return entry->second;
    }
    Log::Error("Key {} NOT founded", key);
    return {};
}

std::string Localization::GetTranslation(std::string_view key, std::string_view language) {
    const auto& sets = Instance().m_Pool.localizationDictionaries;
    // Unlike SetLanguage, this search ignores isIncluded, and it leaves the current language
    // alone. English replaces an unknown language only; a key that is missing from a known one
    // gives an empty text.
    auto set = std::ranges::find(sets, language, &LocalizationDictionaries::language);
    if (set == sets.end()) {
        Log::Warning("Language {} not founded switch to English", language);
        set = std::ranges::find(sets, kEnglish, &LocalizationDictionaries::language);
    }
    if (set == sets.end()) {
        Log::Error("English not found");
        return {};
    }
    if (const auto entry = set->dictionaries.find(key); entry != set->dictionaries.end()) return entry->second;
    Log::Error("Key {} not founded for language {}", key, set->language);
    return {};
}

}  // namespace hh
