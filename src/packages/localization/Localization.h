#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/Component.h"
#include "packages/localization/LocalizationPool.h"

namespace hh {

/// Looks texts up in the device's language. The first instance outlives scene loads; a later one destroys its object.
class Localization : public Component {
public:
    static inline Event<> onLanguageChanged;

    /// Made on first use if the scene has none.
    static Localization& Instance();

    /// Empty, with an error line, for an unknown key.
    static std::string GetTranslation(std::string_view key);
    static std::string GetTranslation(std::string_view key, std::string_view language);

    /// A code such as "EN".
    const std::string& Language() const { return m_Language; }
    /// Every text of that language, by key.
    const std::map<std::string, std::string, std::less<>>& Texts() const;
    /// To the device's language.
    void SetLanguage();
    /// English if the pool does not include it.
    void SetLanguage(std::string_view code);

    const std::string& ForcedLanguage() const { return m_ForcedLanguage; }
    /// Only development builds honour it.
    void SetForcedLanguage(std::string_view code);

protected:
    void OnCreate() override;

private:
    void Init();

    static inline Ref<Localization> s_Instance;

    std::string m_Language;
    std::string m_ForcedLanguage;
    int m_LanguageIndex = -1;
    LocalizationPool m_Pool;
};

/// The text for a key of assets/Localization/Translations.txt.
inline std::string Translate(std::string_view key) { return Localization::GetTranslation(key); }

/// The same with its placeholders "{0}", "{1}", ... filled in.
template <class... Args>
std::string Translate(std::string_view key, const Args&... args) {
    return fmt::vformat(Localization::GetTranslation(key), fmt::make_format_args(args...));
}

}  // namespace hh
