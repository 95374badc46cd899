/*
 * Feeds small translation tables to the localisation code and checks which text comes out, then
 * checks the shipped table itself. A table starts with a line of languages, followed by one line
 * per key with the texts divided by bars. The device's locale picks the column at start-up, with
 * English as the fallback, and a malformed table is refused on loading with the reason.
 */
#include <regex>

#include "engine/ui/Graphic.h"
#include "packages/localization/Localization.h"
#include "packages/localization/LocalizedText.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using testing::ElementsAre;

class LocalizationTest : public EngineTest {
protected:
    void UseTable(std::string_view table) { OverrideAsset(std::string(LocalizationPool::kPath), table); }
};

TEST_F(LocalizationTest, FollowsTheDeviceAndFallsBackToEnglish) {
    // The table holds a backslash and an n, which must come out as a real line break.
    UseTable("key | EN | DE | ZH-TW\nlevel | Level\\n{0} | Stufe {0} | Guan {0}\n");
    // de_AT has no column of its own and takes DE, while zh_CN must not take ZH-TW and gets
    // English.
    const std::pair<const char*, const char*> cases[]{{"de_AT", "Stufe 7"},  {"de", "Stufe 7"},  {"zh_TW", "Guan 7"},
                                                      {"zh_CN", "Level\n7"}, {"ko", "Level\n7"}, {"", "Level\n7"}};
    for (const auto& [locale, text] : cases) {
        hostOptions.locale = locale;
        StartApplication();
        EXPECT_EQ(Translate("level", 7), text) << locale;
    }
}

TEST_F(LocalizationTest, WhatIsMissingIsLoggedAndEmpty) {
    UseTable("key | EN | FR\nyes | Yes | Oui\n");
    EXPECT_EQ(Translate("maybe"), "");
    EXPECT_EQ(Localization::GetTranslation("maybe", "FR"), "");
    // The two lookups word their errors differently, and the second names the language.
    EXPECT_THAT(TakeErrors(), ElementsAre("Key maybe NOT founded", "Key maybe not founded for language FR"));
    EXPECT_EQ(Localization::GetTranslation("yes", "FR"), "Oui");
    // There is no TH column, so an existing key falls back to English.
    EXPECT_EQ(Localization::GetTranslation("yes", "TH"), "Yes");
}

TEST_F(LocalizationTest, ATableThatWouldLeaveTextsBlankIsRefused) {
    const std::pair<const char*, const char*> cases[]{
        {"key | EN | FR\nyes | Yes\n", "line 2: expected a key and 2 texts"},
        {"key | EN | FR\nyes | Yes | Oui\nyes | Sure | Bien sûr\n", "line 3: the key yes is given twice"},
        {"", "needs a first line of languages with EN among them"},
        {"# nothing but a comment\n\n", "needs a first line of languages with EN among them"},
        {"key | FR | DE\nyes | Oui | Ja\n", "needs a first line of languages with EN among them"},
        {"key | EN | FR\n", "holds no texts"},
    };
    for (const auto& [table, reason] : cases) {
        UseTable(table);
        try {
            LocalizationPool::Load();
            ADD_FAILURE() << "accepted: " << table;
        } catch (const AssetError& error) {
            EXPECT_EQ(error.what(), fmt::format("{}: {}", LocalizationPool::kPath, reason));
        }
    }
}

TEST_F(LocalizationTest, AForcedLanguageReachesShownTextsInDevelopmentBuildsOnly) {
    UseTable("key | EN | FR\nyes | Yes | Oui\n");
    for (const bool isDevelopment : {false, true}) {
        development = isDevelopment;
        StartApplication();
        SceneObject& label = SceneObject::Create("Label");
        const Text& text = label.Add<Text>();
        label.Add<LocalizedText>("yes");
        // The label already shows its text, so the forced language has to update it in place;
        // outside development the call must change nothing.
        Localization::Instance().SetForcedLanguage("FR");
        EXPECT_EQ(text.text, isDevelopment ? "Oui" : "Yes");
    }
}

TEST_F(LocalizationTest, ShippedTranslationsKeepTheirPlaceholders) {
    // Matches numbered and empty placeholders, and also any single brace, so a broken placeholder
    // shows up as a difference.
    const std::regex placeholder(R"(\{\d*\}|[{}])");
    const auto placeholdersOf = [&](const std::string& text) {
        // A multiset ignores order, since languages may arrange placeholders differently, but
        // still notices one that is missing or repeated.
        return std::multiset<std::string>(std::sregex_token_iterator(text.begin(), text.end(), placeholder), {});
    };
    const auto sets = LocalizationPool::Load().localizationDictionaries;
    ASSERT_EQ(sets.size(), 6u);
    for (const auto& set : sets) {
        for (const auto& [key, text] : set.dictionaries) {
            // The first set is the reference, and at() throws if a key is absent from it.
            EXPECT_EQ(placeholdersOf(text), placeholdersOf(sets[0].dictionaries.at(key))) << set.language << " " << key;
        }
    }
}

}  // namespace
}  // namespace hh
