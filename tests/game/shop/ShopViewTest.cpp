/*
 * Plays the shop through its screen and the level-complete flow: roulette purchases, rewarded
 * videos, page turning, the free skin and the meter that fills with wins. Tests set the wallet,
 * press buttons and then compare coins, owned skins, marked tiles and the models on the pedestal
 * and in the level. Waiting matters, because purchases, videos and screen changes take several
 * frames. Prices and the next skin change with a purchase, so they are read beforehand wherever
 * they are needed later.
 */
#include "BetweenLevelsTest.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Graphic.h"
#include "game/shop/CategoryButton.h"
#include "game/shop/CollectibleTile.h"
#include "game/shop/ScrollRectSwipe.h"
#include "game/shop/ShopView.h"
#include "game/ui/UIMainMenu.h"
#include "packages/collectibles/CollectibleFxService.h"
#include "packages/collectibles/Shop.h"
#include "packages/collectibles/TradeCenter.h"
#include "packages/structure/Fabric.h"

namespace hh {
namespace {

using namespace Constants::TamberStore;

class ShopViewTest : public BetweenLevelsTest {
protected:
    static Shop& TheShop() { return *FabricFacade::Retailer().GetViewModel<Shop>(); }
    static Category& Common() { return *TheShop().GetCategory(c_CHARACTER_COMMON_CATEGORY_TAG_ID); }
    static Category& Rare() { return *TheShop().GetCategory(c_CHARACTER_RARE_CATEGORY_TAG_ID); }
    // The price of the next common skin only. It changes as skins are collected, so a test that
    // needs the price it paid must keep a copy.
    static std::int64_t Price() {
        return static_cast<std::int64_t>(FabricFacade::Retailer().GetService<TradeCenter>()->PriceOfNext(Common()));
    }
    // Includes the character owned from the start, so a fresh game gives 1 for the common page and
    // 0 for the rare one.
    static std::ptrdiff_t Owned(const Category& page) {
        return std::ranges::count_if(page.Collectibles(), [](const ICollectible* skin) { return skin->IsMaxedOut(); });
    }
    // Returns a list and not a single name, so that a check also catches two marked tiles or none.
    static std::vector<std::string> Marked() {
        std::vector<std::string> marked;
        for (const CollectibleTile* tile : Scenes::FindAll<CollectibleTile>()) {
            if (tile->IsSelected()) marked.push_back(tile->Collectible().Prefab());
        }
        return marked;
    }

    /// Skips the run, and ends on the level-complete screen.
    void WinLevel() {
        // The menu has to be there before it can be closed, since the lookup below is dereferenced
        // unchecked.
        Await("PlayButton");
        Scenes::Find<UIMainMenu>()->Close();
        Game().LevelFinished();
    }
    /// Wins a level with the meter one step from full, and waits for the offer.
    void FillMeter() {
        // One win adds a fifth, so 0.8 becomes full with the win that follows.
        Save().GetPlayerData().CurrSkinProg = 0.8f;
        WinLevel();
        Press("NextLevelButton");
        Await("UnlockButton");
    }
};

TEST_F(ShopViewTest, TheRouletteLandsOnTheSkinThatIsPaidForAndItSurvivesACrash) {
    Boot();
    const std::int64_t price = Price();
    // Enough for exactly one skin: 11 coins remain, and they no longer buy another.
    SetCoins(price + 11);
    EXPECT_TRUE(FindActive("ShopHint"));
    Press("ShopButton");
    const ICollectible& next = *Common().Next();
    const std::string skin = next.Prefab();

    Press("BuySkinButton");
    std::vector<std::string> lastMarked;
    // Samples the marks frame by frame until the skin is owned. lastMarked therefore holds the
    // final frame of the roulette, which must show the skin that is then given. Meanwhile neither
    // leaving nor buying again may be possible.
    ASSERT_TRUE(RunUntil([&] {
        if (next.IsMaxedOut()) return true;
        lastMarked = Marked();
        EXPECT_FALSE(CanPress("BackButton") || CanPress("BuySkinButton"));
        return false;
    }));
    EXPECT_THAT(lastMarked, testing::ElementsAre(skin));
    EXPECT_EQ(Coins(), 11);
    EXPECT_EQ(Previewed(), skin);
    EXPECT_EQ(Worn(), skin);
    EXPECT_FALSE(CanPress("BuySkinButton"));

    // From here on only the copied name is used, not the reference to the skin taken before the
    // restart.
    KillAndBoot();
    EXPECT_EQ(Coins(), 11);
    EXPECT_EQ(Owned(Common()), 2);
    EXPECT_EQ(Worn(), skin);
    EXPECT_FALSE(FindActive("ShopHint"));
}

TEST_F(ShopViewTest, AnUnpaidCollectGivesAndCountsNothing) {
    Boot();
    SetCoins(Price());
    Press("ShopButton");
    Press("BuySkinButton");
    // Takes the coins away while the roulette is still running. Payment is due when it ends, so
    // the purchase falls through, the 3 coins stay and the mark returns to Character_1.
    SetCoins(3);
    Await("BackButton");
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(Owned(Common()), 1);
    EXPECT_EQ(TheShop().Counters().numberOfPurchaseDone, 0);
    EXPECT_THAT(Marked(), testing::ElementsAre("Character_1"));
}

TEST_F(ShopViewTest, OnlyAnOwnedTileChangesTheCharacterAndTheMenuComesBack) {
    Boot();
    // Makes Character_3 owned without selecting it, so that tiles[1] is locked and tiles[2] is
    // not.
    Common().Collectibles()[2]->CollectDelta(1, true);
    Press("ShopButton");
    RunFor(0.5);
    EXPECT_FALSE(FindActive("UI_MainMenu"));
    const auto tiles = Scenes::FindAll<CollectibleTile>();
    TapIn(*tiles[1], "TileButton");
    EXPECT_EQ(Previewed(), "Character_1");
    TapIn(*tiles[2], "TileButton");
    EXPECT_EQ(Previewed(), "Character_3");
    EXPECT_THAT(Marked(), testing::ElementsAre("Character_3"));

    Press("BackButton");
    Await("SettingsButton");
    EXPECT_TRUE(FindActive("UILevelProgressTile"));
    Press("PlayButton");
    EXPECT_TRUE(Game().IsGameInProgress());
    EXPECT_EQ(Worn(), "Character_3");
}

TEST_F(ShopViewTest, PagesTurnByArrowFlickAndLongDragButNotByAShortSlowOne) {
    Boot();
    Press("ShopButton");
    Press("NextPageButton");
    EXPECT_EQ(TextOf("Title"), "RARE");
    EXPECT_TRUE(FindActive("VideoSkinButton") && !FindActive("BuySkinButton"));
    EXPECT_EQ(FindActive("dot 1")->Require<Image>().sprite.name, "Dot");
    Press("NextPageButton");
    RunFor(1);

    struct Swipe {
        float share;
        int frames;
        double rest;
        int page;
    };
    // Negative shares drag left, towards the later page. Moving 0.2 of the width turns the page
    // only when done in 6 frames and released at once; with a rest or spread over 60 frames it
    // springs back. The last drag rests too, but its 0.48 is long enough to turn the page by
    // distance alone.
    for (const Swipe& swipe : {Swipe{-0.3f, 6, 0, 1}, Swipe{0.2f, 6, 0.3, 1}, Swipe{0.2f, 60, 0, 1},
                               Swipe{0.2f, 6, 0, 0}, Swipe{-0.48f, 30, 0.3, 1}}) {
        Drag("Pages", swipe.share, swipe.frames, swipe.rest);
        EXPECT_EQ(TheShop().PageIndex(), swipe.page) << swipe.share << " in " << swipe.frames;
    }
    const UIRect& content = *Scenes::Find<ScrollRectSwipe>()->content;
    // Two pages of equal width share the content, so the second one is in place when the content
    // has moved left by half its size.
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, -content.Size().x / 2);
}

TEST_F(ShopViewTest, VideosPayForARareSkinAndForTheCoinPack) {
    Boot();
    const int pack = FabricFacade::Retailer().GetViewModel<CollectibleViewModel>()->FindAll<Pack>()[0]->Amounts()[0];
    // Exactly one pack short of the price, so the buy button must stay blocked after the skipped
    // video and open after the watched one.
    const std::int64_t coins = Price() - pack;
    SetCoins(coins);
    auto& effects = *FabricFacade::Retailer().GetService<CollectibleFxService>();
    int flights = 0;
    effects.allCollectFXCompleted.Subscribe(&listener, [&] { ++flights; });

    Press("ShopButton");
    Press("CoinPackButton");
    SkipVideo();
    Await("CoinPackButton");
    EXPECT_FALSE(CanPress("BuySkinButton"));
    Press("CoinPackButton");
    WatchVideo();
    Await("BuySkinButton");
    EXPECT_EQ(Coins(), coins + pack);

    Press("NextPageButton");
    Press("VideoSkinButton");
    SkipVideo();
    Press("VideoSkinButton");
    WatchVideo();
    // Leaves time for the rare skin to be given and for the effects to end before they are
    // counted.
    RunFor(4);
    EXPECT_EQ(Owned(Rare()), 1);
    EXPECT_EQ(Worn(), Rare().Last()->Prefab());
    EXPECT_EQ(Coins(), coins + pack);
    // Four videos were started, but the two that were skipped do not count.
    EXPECT_EQ(TheShop().Counters().rewardedVideoWatched, 2);
    EXPECT_EQ(flights, 1);
    EXPECT_EQ(effects.FxCount(), 0);
}

TEST_F(ShopViewTest, TheFreeSkinComesOnceFromLevelThreeAndThenTheShopButton) {
    // Set before Boot(), so that the game starts in this cohort.
    publisher.cohort = "Shop";
    Boot();
    GoToLevel(2);
    // Plenty of coins, so that a missing shop button cannot be put down to an empty wallet.
    SetCoins(100'000);
    WinLevel();
    EXPECT_FALSE(FindActive("FreeSkinButton") || FindActive("NewSkinButton"));
    Press("NextLevelButton");

    WinLevel();
    RunFor(1);
    // While the free skin is on offer the player cannot move on to the next level, and the
    // ordinary shop button stays away.
    EXPECT_FALSE(CanPress("NextLevelButton") || FindActive("NewSkinButton"));
    Press("FreeSkinButton");
    Await("BackButton");
    EXPECT_EQ(Owned(Common()), 2);
    EXPECT_EQ(Coins(), 100'000);
    Press("BackButton");
    Await("NextLevelButton");
    EXPECT_FALSE(FindActive("FreeSkinButton") || FindActive("UI_MainMenu"));
    Press("NextLevelButton");

    WinLevel();
    EXPECT_FALSE(FindActive("FreeSkinButton"));
    Press("NewSkinButton");
    // Read after the free skin was given, because that is the price this purchase will be charged.
    const std::int64_t price = Price();
    EXPECT_GT(price, 0);
    Press("BuySkinButton");
    Await("BackButton");
    EXPECT_EQ(Coins(), 100'000 - price);
}

TEST_F(ShopViewTest, EveryFifthWinEarnsOneSkinThatCostsNothing) {
    Boot();
    SetCoins(100'000);
    const std::string skin = Common().Next()->Prefab();
    // Four wins take the meter from 20 to 80 percent without an offer. The fifth fills it, which
    // takes the player from level 1 to level 6.
    for (const char* percent : {"20", "40", "60", "80"}) {
        WinLevel();
        Press("NextLevelButton");
        RunFor(3);
        EXPECT_EQ(TextOf("Percent"), std::string(percent) + "<size=50>%</size>");
        EXPECT_FALSE(FindActive("UnlockButton"));
    }
    WinLevel();
    Press("NextLevelButton");
    Press("UnlockButton");
    WatchVideo();
    RunFor(2);
    EXPECT_EQ(Previewed(), skin);
    Press("BackButton");
    Await("PlayButton");
    EXPECT_EQ(Scenes::FindAll<UIMainMenu>().size(), 1u);
    EXPECT_EQ(Game().PlayerLevel(), 6);
    EXPECT_EQ(Worn(), skin);
    EXPECT_EQ(Owned(Common()), 2);
    // The wallet could have paid for the skin, so the untouched balance shows that the meter's
    // skin is free.
    EXPECT_EQ(Coins(), 100'000);
    EXPECT_EQ(Save().GetPlayerData().CurrSkinProg, 0);
}

TEST_F(ShopViewTest, AMissedSkinIsReplacedByAnother) {
    Boot();
    // Three ways to lose the offer: declining it, letting it run out, and breaking off the video.
    const std::function<void()> waysToMiss[] = {[&] { Press("NoThanksButton"); }, [&] { RunFor(10); },
                                                [&] {
                                                    Press("UnlockButton");
                                                    SkipVideo();
                                                }};
    for (const auto& miss : waysToMiss) {
        const ICollectible* offered = Common().Next();
        FillMeter();
        miss();
        Await("PlayButton");
        // Compares addresses: the skin that was missed must not be the next one offered again.
        EXPECT_NE(Common().Next(), offered);
        EXPECT_EQ(Owned(Common()), 1);
    }
    EXPECT_EQ(Game().PlayerLevel(), 4);
}

TEST_F(ShopViewTest, TheLastSkinsAreSoldAndThenNothingIsLeftToBuyOrEarn) {
    Boot();
    // Together with the first character this leaves a single common skin to buy.
    Common().CollectDelta(7, true);
    const std::int64_t price = Price();
    SetCoins(1'000'000);
    Press("ShopButton");
    Press("BuySkinButton");
    EXPECT_TRUE(Common().IsMaxedOut()) << "one tile needs no roulette";
    // With the common page sold out, this press buys nothing and turns to the rare page. The final
    // balance confirms that only one price was paid.
    Press("BuySkinButton");
    EXPECT_EQ(TheShop().Page(), &Rare());

    Rare().CollectDelta(99, true);
    Press("PreviousPageButton");
    EXPECT_FALSE(CanPress("BuySkinButton"));
    // Called directly, because the button can no longer be pressed; the request must end in a log
    // entry and not in a purchase.
    Scenes::Find<ShopView>()->PlayCollect();
    EXPECT_TRUE(Logged("No more collectible to collect"));
    Press("BackButton");
    WinLevel();
    Press("NextLevelButton");
    // With nothing left to earn, the meter's screen is left out and the flow goes straight on to
    // the menu.
    EXPECT_FALSE(FindActive("UI_SkinUnlockProgress"));
    Await("PlayButton");
    EXPECT_EQ(Coins(), 1'000'000 - price);
}

TEST_F(ShopViewTest, ACharacterBoughtWithGemsIsNeitherSoldNorEarnedAgain) {
    Boot();
    const ICollectible& next = *Common().Next();
    // Recorded in the save data only; the shop's own skin must nevertheless count as owned and
    // drop out of the meter's choice.
    Save().SetCharacterBought(next.GameplayPrefab());
    EXPECT_TRUE(next.IsMaxedOut());
    EXPECT_NE(Game().GetNextProgressionalSkin(), &next);
}

TEST_F(ShopViewTest, ACategoryButtonOpensItsCategoryAndAViewerShowsTheUsedSkin) {
    Boot();
    // Both kinds of widget sit on one root and get their ids while it is being built. The second
    // viewer has a label that no skin uses, which must be logged without disturbing the first.
    const SceneObject& widgets = Templates::Build("Widgets", [](SceneObject& root) {
        auto& category = root.Add<CategoryButton>();
        category.categoryId = c_CHARACTER_RARE_CATEGORY_TAG_ID;
        category.button = root.Add<Button>();
        category.title = root.Add<Text>();
        root.Add<ShopCollectibleViewer>().label = c_CHARACTER_SKIN_TAG_ID;
        root.Add<ShopCollectibleViewer>().label = 404;
    });
    EXPECT_TRUE(widgets.FindDescendant("Character_1"));
    EXPECT_TRUE(Logged("There is no prefab associated to : 404"));
    EXPECT_EQ(widgets.Require<Text>().text, "CHARACTERS");
    widgets.Require<Button>().onClick.Raise();
    EXPECT_EQ(TheShop().CurrentCategory(), &Rare());
    // Once its category is the open one, the button is disabled.
    EXPECT_FALSE(widgets.Require<Button>().interactable);
}

TEST_F(ShopViewTest, OpeningTheShopStaysWithinTheFramesDrawCalls) {
    hostOptions.size = {180, 320};
    Boot();
    Await("ShopButton");
    // Drawing is switched on only when the menu is ready, so the limit is applied to the opening
    // of the shop and not to the boot.
    host->SetDrawing(true);
    Press("ShopButton");
    // Stepping happens in the loop's increment, so the statistics are read before the next frame
    // is run. The limit holds for single frames, not for their sum.
    for (int frame = 0; frame < 15; ++frame, Step()) EXPECT_LE(app->GetRenderer()->LastStats().drawCalls, 100) << frame;
}

}  // namespace
}  // namespace hh
