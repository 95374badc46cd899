/*
 * Puts small replacement catalogues in front of the progress managers and checks what they unlock,
 * refuse and report. Xml wraps the items in a declaration and a root, and OverrideAsset swaps the
 * text in. The managers read it during Start or LoadData, so the override has to come before those
 * calls. A refused file surfaces as an AssetError in the manager tests, while the start-up test
 * launches the whole game and looks at the exit status and the error output.
 */
#include "engine/core/Resources.h"
#include "game/progress/ProgressTest.h"
#include "game/progress/UnlockablesManager.h"
#include "support/GameTest.h"

namespace hh {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kCharacters = "Catalogues/Characters.xml";
constexpr const char* kUnlockables = "Catalogues/Unlockables.xml";

std::string Xml(const std::string& items) { return R"(<?xml version="1.0"?><Items>)" + items + "</Items>"; }

using CatalogueTest = ProgressTest;

// The first character is unlocked whatever it costs. Of the others, gems turns new at a balance of
// exactly 5 but stays locked, level and words meet their thresholds and are unlocked at once, and
// score misses by one, 99 against 100. The free entry has no requirement to meet, so it stays
// locked and counts as Checked.
TEST_F(CatalogueTest, RequirementsMarkItemsNewAndUnlockThoseThatCostNoGems) {
    OverrideAsset(kCharacters, Xml(R"(
        <C id="first"><Cost>900</Cost></C>
        <C id="gems"><Cost> 5 </Cost><Colour>red</Colour></C>
        <C id="level"><Cost>10</Cost><LevelRequired>5</LevelRequired></C>
        <C id="score"><ScoreRequired>100</ScoreRequired></C>
        <C id="words"><WordsRequired>2</WordsRequired></C>
        <C id="free"/>)"));
    StartFrom({.playerData = PlayerData{.Level = 5}});
    VirtualStorage::GiveItem("Gems", 5);
    Stats().SetStatValue(GameStatistics::HIGHSCORE, 99);
    Stats().SetStatValue(GameStatistics::WORDS_COLLECTED, 2);
    const auto check = [] {
        std::vector<std::string> ids;
        for (const InGameItem& item : Catalogue().CheckForNewItemStatus()) ids.push_back(item.ID());
        return ids;
    };
    EXPECT_FALSE(Catalogue().isNewItemAvailableToCheck());

    EXPECT_THAT(check(), ElementsAre("gems", "level", "words"));

    std::vector<bool> unlocked;
    // Goes one past both ends of the indices 0 to 5; -1 and 6 have to answer false rather than
    // fail.
    for (int i = -1; i <= 6; ++i) unlocked.push_back(Catalogue().IsCharacterUnlocked(i));
    EXPECT_THAT(unlocked, ElementsAre(false, true, false, true, false, true, false, false));
    EXPECT_EQ(Catalogue().GetNextUnlockedCharacterIndex(0), 2);
    EXPECT_EQ(Catalogue().GetNextUnlockedCharacterIndex(4), -1);
    EXPECT_EQ(Catalogue().isNewCharacterAvailableToCheck(), "gems");
    EXPECT_EQ(Saves().GetGameItemStatus("free"), NewItemStatus::Checked);

    // A new item is reported again until its status is set to Checked, so level drops out here
    // while gems and words come back.
    Saves().SetGameItemStatus("level", NewItemStatus::Checked);
    EXPECT_THAT(check(), ElementsAre("gems", "words"));
}

TEST_F(CatalogueTest, AnInvalidFileIsNamedWithTheReason) {
    // Places count from zero, so C[1] is the second item. 3000000000 is refused because it does
    // not fit a 32-bit int, and Platform_1 clashes although it stands here once, since characters
    // and platforms share one set of ids.
    const std::pair<std::string, const char*> cases[]{
        {Xml("<C/>"), "Items.C[0].id: is missing or empty"},
        {Xml(R"(<C id="a" name=""/>)"), "Items.C[0].name: is missing or empty"},
        {Xml(R"(<C id="a"/><C id="b"><Cost>1.5</Cost></C>)"), "Items.C[1].Cost[0]: \"1.5\" is not a whole number"},
        {Xml(R"(<C id="a"><Cost>3000000000</Cost></C>)"), "is not a whole number"},
        {Xml(R"(<C id="a"><LevelRequired>-3</LevelRequired></C>)"), "Items.C[0].LevelRequired[0]: must be at least 0"},
        {Xml(R"(<C id="a"/><C id="a"/>)"), "Items.C[1].id: \"a\" occurs twice"},
        {Xml(R"(<C id="Platform_1"/>)"), "occurs twice"},
        {Xml(""), "at least one"},
        {Xml("<C"), "at byte"},
        {R"(<Items><C id="a"/></Items>)", "declaration"},
    };
    for (const auto& [text, reason] : cases) {
        OverrideAsset(kCharacters, text);
        EXPECT_THAT([this] { Start(); }, ThrowsMessage<AssetError>(AllOf(HasSubstr("Catalogues/"), HasSubstr(reason))));
    }
}

// The player starts at level 1, so CanUnlock asks for items of level 2; at level 2 it asks for
// level 3 and finds none. Items of one level keep the order of the file, which puts A second.
TEST_F(CatalogueTest, UnlockablesLookOneLevelAheadInTheirCohortOnly) {
    OverrideAsset(kUnlockables, Xml(R"(<U id="Star" name="B"><LevelRequired>2</LevelRequired></U>
                                       <U id="Curves" name="A"><LevelRequired>2</LevelRequired></U>)"));
    Start();
    auto& unlockables = UnlockablesManager::Instance();
    unlockables.LoadData(kUnlockables);
    EXPECT_FALSE(unlockables.CanUnlock());

    ABTestManager::Instance().UnlockablePlatforms = true;
    EXPECT_TRUE(unlockables.CanUnlock());
    EXPECT_EQ(unlockables.GetUnlockablesFor(2).at(1).displayName, "A");
    Saves().GetPlayerData().Level = 2;
    EXPECT_FALSE(unlockables.CanUnlock());
}

// With the lookup one level ahead and 1 as the lowest player level, 2 is the smallest requirement
// that can come up.
TEST_F(CatalogueTest, UnlockablesThatCouldNeverBeShownAreRefused) {
    const std::pair<std::string, const char*> cases[]{
        {Xml(R"(<U id="Star" name="A"><LevelRequired>1</LevelRequired></U>)"),
         "Items.U[0].LevelRequired[0]: must be at least 2"},
        {Xml(R"(<U id="Star" name="A"><LevelRequired>-4</LevelRequired></U>)"),
         "Items.U[0].LevelRequired[0]: must be at least 2"},
        {Xml(R"(<U id="Star" name="A"/><U id="Star" name="B"/>)"), "Items.U[1].id: \"Star\" occurs twice"},
        {Xml(R"(<U id="Nothing" name="A"/>)"), "Items.U[0].id: there is no icon Icons/Nothing.svg"},
        {Xml(R"(<U id="Star"/>)"), "Items.U[0].name: is missing or empty"},
    };
    Start();
    for (const auto& [text, reason] : cases) {
        OverrideAsset(kUnlockables, text);
        EXPECT_THAT([] { UnlockablesManager::Instance().LoadData(kUnlockables); },
                    ThrowsMessage<AssetError>(HasSubstr(std::string(kUnlockables) + ": " + reason)));
    }
}

TEST_F(CatalogueTest, EveryShippedUnlockableHasAnIcon) {
    Start();
    UnlockablesManager::Instance().LoadData(kUnlockables);
    int count = 0;
    for (int level = 0; level <= 100; ++level) {
        for (const UnlockableDetails& item : UnlockablesManager::Instance().GetUnlockablesFor(level)) {
            EXPECT_TRUE(Resources::Find("Icons/" + item.id + ".svg")) << item.id;
            ++count;
        }
    }
    // Without this the test would also pass if the loops found no items.
    EXPECT_GT(count, 0);
}

using CatalogueStartUpTest = GameTest;

TEST_F(CatalogueStartUpTest, AnInvalidFileEndsTheProgramWithStatusOne) {
    publisher.cohort = "UnlockablePlatforms";
    for (const char* file : {kUnlockables, kCharacters}) {
        OverrideAsset(file, Xml("<Nameless/>"));
        Launch();
        ASSERT_TRUE(RunUntil([this] { return app->IsFinished(); }));
        EXPECT_EQ(app->ExitStatus(), 1);
        // A single matcher in ElementsAre demands exactly one error, which has to name the file.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file)));
    }
}

}  // namespace
}  // namespace hh
