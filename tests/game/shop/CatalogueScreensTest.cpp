/*
 * Plays through the catalogue screens as a player would, buying, unlocking, trying on and choosing
 * characters and roads, and then compares the wallet, the catalogue, the save data and the model
 * in the level. List entries and tiles are reached by zero-based index, so the checks depend on
 * the order in which the scene lookup returns them. Balances are derived from catalogue prices and
 * set after booting, which makes the remainder after a purchase predictable.
 */
#include "BetweenLevelsTest.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/CharacterDataManager.h"
#include "game/shop/UIBallSelectMenu.h"
#include "game/shop/UICharacterSelector.h"
#include "game/shop/UIInGameItem.h"
#include "game/shop/UIInGameItemsLoader.h"
#include "game/ui/UIMainMenu.h"

namespace hh {
namespace {

class CatalogueScreensTest : public BetweenLevelsTest {
protected:
    static CharacterDataManager& Catalogue() { return CharacterDataManager::Instance(); }
    static int CostOf(std::string_view character) { return Catalogue().GetCharacterData(character)->Cost(); }
    // Looks the entries up anew on each call, so no reference is kept while lists are rebuilt;
    // at() throws if the index is out of range.
    static UIInGameItem& Entry(std::size_t index) { return *Scenes::FindAll<UIInGameItem>().at(index); }

    void OpenSelector() {
        Press("SkinsButton");
        Await("RoadsTab");
    }
    // For screens that are opened directly: the menu is closed first and gets half a second to
    // leave.
    void BootWithoutMenu() {
        Boot();
        Scenes::Find<UIMainMenu>()->Close();
        RunFor(0.5);
    }
};

TEST_F(CatalogueScreensTest, ACharacterIsBoughtOnceWithGemsAndWornBackInTheLevel) {
    Boot();
    // The surplus of 5 is what must remain after buying Character_2, and it is too little for
    // Character_3 further down.
    SetGems(CostOf("Character_2") + 5);
    OpenSelector();
    EXPECT_EQ(Previewed(), "Character_1");

    // Tapping the icon of a locked entry only brings a notice; the purchase needs the entry's own
    // buy button.
    TapIn(Entry(1), "Icon");
    EXPECT_EQ(TextOf("UI_InfoNotification"), "UNLOCK FIRST");
    TapIn(Entry(1), "BuyButton");
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(Previewed(), "Character_2");
    EXPECT_TRUE(Entry(1).Selector->IsEnabled() && !Entry(0).Selector->IsEnabled());
    TapIn(Entry(2), "BuyButton");
    EXPECT_TRUE(RunUntil([] { return TextOf("UI_InfoNotification") == "NOT ENOUGH GEMS!"; }));
    EXPECT_FALSE(Catalogue().IsCharacterUnlocked("Character_3"));
    // With gems in the wallet again, the unchanged balance shows that buying an owned character
    // charges nothing. Buy() is called directly to get past the button.
    SetGems(1000);
    Entry(1).Buy();
    EXPECT_EQ(Gems(), 1000);

    Drag("List", -0.4f, 10);
    EXPECT_GT(Scenes::Find<ScrollView>()->NormalizedPosition(), 0);
    Press("BackButton");
    Await("PlayButton");
    EXPECT_EQ(Worn(), "Character_2");
    Press("PlayButton");
    EXPECT_TRUE(Game().IsGameInProgress());
}

TEST_F(CatalogueScreensTest, ChoosingARoadLeadsBackToTheLevelAndAMetRequirementUnlocks) {
    // Replaced before Boot() so that the catalogue is read from this text. The roads cover a
    // price, two level requirements, a word count and a score.
    OverrideAsset("Catalogues/Platforms.xml", R"(<?xml version="1.0" encoding="utf-8"?><Platforms>
        <Platform id="Platform_1"><Cost>0</Cost></Platform>
        <Platform id="Platform_2"><LevelRequired>2</LevelRequired></Platform>
        <Platform id="Platform_3"><LevelRequired>8</LevelRequired></Platform>
        <Platform id="Platform_4"><WordsRequired>3</WordsRequired></Platform>
        <Platform id="Platform_5"><ScoreRequired>900</ScoreRequired></Platform></Platforms>)");
    Boot();
    GoToLevel(2);
    Save().SetGameItemStatus("Platform_2", NewItemStatus::New);
    OpenSelector();
    const Ref<SceneObject> tabBadge = FindActive("RoadsTab")->Require<UITab>().NewIndicator;
    EXPECT_TRUE(tabBadge->IsActiveSelf());
    // Reaching level 2 does not unlock the road by itself. Once the roads tab is open, Platform_1
    // and Platform_2 make up the count of 2.
    EXPECT_FALSE(Catalogue().IsPlatformUnlocked("Platform_2"));

    Press("RoadsTab");
    EXPECT_EQ(Scenes::FindAll<UIInGameItem>().size(), 5u);
    EXPECT_EQ(Catalogue().GetUnlockedPlatformCount(), 2);
    // Level 2 of the required 8 fills a quarter: 2 / 8 = 0.25.
    EXPECT_EQ(Entry(2).WordCostFiller->fillAmount, 0.25f);
    EXPECT_EQ(Entry(2).WordsCostText->text, "Level 8");
    EXPECT_EQ(Entry(3).WordsCostText->text, "Collect 3 Words");
    EXPECT_EQ(Entry(4).WordsCostText->text, "Score 900");

    TapIn(Entry(1), "Icon");
    EXPECT_FALSE(tabBadge->IsActiveSelf());
    Await("PlayButton");
    EXPECT_EQ(Save().GetCurrentSelectedPlatform(), "Platform_2");
}

TEST_F(CatalogueScreensTest, BrowsingTriesALockedCharacterOnWithoutSelectingIt) {
    BootWithoutMenu();
    SetGems(CostOf("Character_2") + 1);
    Open<UICharacterSelector>("UI_CharacterBrowser").Initialize();
    EXPECT_FALSE(FindActive("PreviousButton") || FindActive("BuyButton"));
    Press("NextButton");
    // The level's model changes at once while the saved selection stays, which is what separates
    // trying on from selecting.
    EXPECT_EQ(Worn(), "Character_2");
    EXPECT_EQ(Save().GetCurrentSelectedCharacter(), "Character_1");
    Press("BuyButton");
    EXPECT_EQ(Gems(), 1);

    while (FindActive("NextButton")) Press("NextButton");
    // Character_18 is the last in the row. The single gem left does not pay for it, so it is only
    // tried on, and leaving the browser brings back Character_2.
    Press("BuyButton");
    EXPECT_EQ(Worn(), "Character_18");
    Press("BackButton");
    Await("PlayButton");
    EXPECT_EQ(Worn(), "Character_2");
    EXPECT_EQ(Gems(), 1);
}

TEST_F(CatalogueScreensTest, ATileSellsItsCharacterOnceAndTakesOverTheMark) {
    BootWithoutMenu();
    SetGems(CostOf("Character_3"));
    // Counted before the menu opens, so that the comparison at the end shows whether closing it
    // returned what it took from the pool.
    const int inUse = ObjectPool::Instance().CountInUse();
    Open<UIBallSelectMenu>("UI_BallSelectMenu").Initialize();
    Await("Close");
    const auto tiles = Scenes::FindAll<UIBallSelector>();
    EXPECT_FALSE(tiles.at(3)->BuyButton->interactable);

    TapIn(*tiles[2], "Icon");
    EXPECT_EQ(host->Recorded().sounds.back(), "UIError");
    TapIn(*tiles[2], "BuyButton");
    // The first purchase used up the whole balance, so this one must fail: the count stays at 2,
    // for Character_1 and Character_3.
    TapIn(*tiles[1], "BuyButton");
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Catalogue().GetUnlockedCharactersCount(), 2);
    EXPECT_EQ(Save().GetCurrentSelectedCharacter(), "Character_3");
    EXPECT_TRUE(tiles[2]->SelectedIndicator->IsEnabled() && !tiles[0]->SelectedIndicator->IsEnabled());
    SetGems(1000);
    tiles[2]->UnlockBall();
    EXPECT_EQ(Gems(), 1000);

    Press("Close");
    RunFor(1);
    EXPECT_EQ(ObjectPool::Instance().CountInUse(), inUse);
}

TEST_F(CatalogueScreensTest, TheCyclerStepsThroughWhatIsUnlockedNewOnesFirst) {
    Boot();
    for (const char* id : {"Character_4", "Character_7", "Platform_3"}) Catalogue().SetItemUnlocked(id);
    Save().SetGameItemStatus("Character_7", NewItemStatus::New);
    const auto addCycler = [](std::string_view name) -> UIInGameItemCycler& {
        auto& cycler = Open<UIInGameItemCycler>(name);
        cycler.Object().SetParent(FindActive("UI_MainMenu"), SceneObject::Keep::LocalPose);
        return cycler;
    };
    UIInGameItemCycler& characters = addCycler("UI_CharacterCycler");
    EXPECT_EQ(characters.UnlockCounter->text, "3/18");
    // The new Character_7 comes first. No unlocked character follows it, so the cycle wraps to
    // Character_1 and goes on to Character_4.
    for (const char* expected : {"Character_7", "Character_1", "Character_4"}) {
        Press("CycleButton");
        EXPECT_EQ(Worn(), expected);
        EXPECT_EQ(characters.CurrSelectedIcon->sprite.name, expected);
    }
    Save().SetGameItemStatus("Character_9", NewItemStatus::New);
    Press("CycleButton");
    EXPECT_EQ(Worn(), "Character_7") << "new, but not bought";
    // Both cyclers have a CycleButton that is pressed by name, so the first one leaves before the
    // second is added.
    ObjectPool::Instance().ReturnItemToPool(&characters.Object());

    addCycler("UI_PlatformCycler");
    Press("ListButton");
    EXPECT_EQ(Scenes::FindAll<UIInGameItem>().size(), 6u);
    Press("Close");
    Press("CycleButton");
    EXPECT_TRUE(LevelLoader::Instance().IsLoading());
    EXPECT_EQ(Save().GetCurrentSelectedPlatform(), "Platform_3");
}

}  // namespace
}  // namespace hh
