/*
 * Checks that the wrapper, the shop, the trade center and the catalogue agree on what is sold,
 * owned, paid for and selected, by calling them directly without pressing buttons. The fixture
 * boots the game before each test, and its accessors fetch the objects anew on each call, so they
 * can be used again after a restart. Several tests restart the game in the middle, because only
 * then do the checks show what was stored and not just what was in memory.
 */
#include "engine/storage/Files.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/CharacterDataManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/KOBVirtualStorage.h"
#include "game/shop/KTRWrapper.h"
#include "packages/collectibles/Shop.h"
#include "packages/collectibles/TradeCenter.h"
#include "packages/structure/Fabric.h"
#include "support/GameTest.h"

namespace hh {
namespace {

using namespace Constants::TamberStore;

class KTRWrapperTest : public GameTest {
protected:
    void SetUp() override { Boot(); }

    static KTRWrapper& Wrapper() { return *Scenes::Find<KTRWrapper>(); }
    static Shop& TheShop() { return *FabricFacade::Retailer().GetViewModel<Shop>(); }
    static TradeCenter& Trade() { return *FabricFacade::Retailer().GetService<TradeCenter>(); }
    static CollectibleViewModel& Items() { return *FabricFacade::Retailer().GetViewModel<CollectibleViewModel>(); }
    static Category& Common() { return *Wrapper().GetCommonSkinsCategory(); }
    static std::string Character() { return Wrapper().GetCurrentlySelectedCharacterName(); }
    // The shop's own answer to which skin is in use; Character() asks the wrapper, and the two
    // have to match.
    static std::string UsedInShop() {
        return TheShop().GetCurrentlyUsedCollectibleFor(c_CHARACTER_SKIN_TAG_ID)->Prefab();
    }
    static std::int64_t Coins() { return VirtualStorage::GetItemBalance("Coins"); }
};

TEST_F(KTRWrapperTest, TheShopSellsEveryCharacterOfTheCatalogue) {
    std::vector<std::string> sold;
    for (const int id : {c_CHARACTER_COMMON_CATEGORY_TAG_ID, c_CHARACTER_RARE_CATEGORY_TAG_ID}) {
        const Category& category = *TheShop().GetCategory(id);
        EXPECT_GT(Trade().PriceOfNext(category), 0);
        for (const ICollectible* skin : category.Collectibles()) sold.push_back(skin->GameplayPrefab());
    }
    // Comparing whole vectors also fixes the order, common before rare, and rules out duplicates
    // and gaps.
    EXPECT_EQ(sold, CharacterDataManager::Instance().GetAllCharacterIDS());
}

TEST_F(KTRWrapperTest, APurchaseComesOutOfTheWalletAndSurvivesACrash) {
    const auto price = static_cast<std::int64_t>(Trade().PriceOfNext(Common()));
    // One coin short of the price. The pack then lifts the balance to price - 1 + pack, so pack -
    // 1 is left after the purchase.
    VirtualStorage::SetItemBalance("Coins", price - 1, true);
    EXPECT_FALSE(Wrapper().CanPayForSkin());
    EXPECT_FALSE(Trade().BuyNext(Common()));

    Items().Collect(TheShop().RewardPackId(), 1);
    const int pack = Items().FindAll<Pack>().at(0)->Amounts().at(0);
    EXPECT_TRUE(Wrapper().CanPayForSkin());
    // Read before buying, because Next() moves on afterwards. The id can also be looked up again
    // after the restart.
    const int skin = Common().Next()->Id();
    ASSERT_TRUE(Trade().BuyNext(Common()));

    KillAndBoot();
    EXPECT_EQ(Coins(), pack - 1);
    EXPECT_TRUE(Items().FindWithConfigId(skin)->IsMaxedOut());
    EXPECT_GT(Trade().PriceOfNext(Common()), price);
}

TEST_F(KTRWrapperTest, TheCharacterIsTheOneChosenLastInTheShopOrTheCatalogue) {
    ICollectible& skin = *Common().Next();
    const std::string bought = skin.GameplayPrefab();
    Common().CollectDelta(1, true);
    TheShop().Show();
    TheShop().OnCollectibleSelected(skin);
    KillAndBoot();
    EXPECT_EQ(Character(), bought);
    EXPECT_EQ(UsedInShop(), bought);

    GameDataManager::Instance().SetCurrentSelectedCharacter("Character_1");
    EXPECT_EQ(Character(), "Character_1");
    TheShop().Show();
    EXPECT_EQ(UsedInShop(), "Character_1");

    // Written straight into the data, past the setter, to imitate a save that names an unknown
    // character.
    GameDataManager::Instance().GetPlayerCharacterData().CurrSelected = "Character_404";
    EXPECT_EQ(Character(), "Character_1");
}

TEST_F(KTRWrapperTest, TheMeterGivesOneFreeSkinEvenIfTheShopIsClosedAtOnce) {
    const std::int64_t coins = Coins();
    const std::string earned = Wrapper().GetNextSkinCollectible()->GameplayPrefab();
    Wrapper().CollectTheNextSkin();
    // Hiding the shop right after the call must not lose the skin, which is already selected here
    // and counted two seconds later.
    TheShop().Hide();
    EXPECT_TRUE(LevelLoader::Instance().IsLoading());
    EXPECT_EQ(Character(), earned);
    RunFor(2);
    // Amount() leaves out the first skin, which is owned from the start, so one gift gives 1.
    EXPECT_EQ(Common().Amount(), 1);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(KTRWrapperTest, OwningEverythingLeavesNothingToEarnOrBuy) {
    // Far more than the category holds, so it ends up full and the wrapper moves on to the rare
    // one.
    Common().CollectDelta(99, true);
    EXPECT_EQ(Wrapper().GetNextSkinCollectible(), nullptr);
    EXPECT_EQ(Wrapper().GetCharactersSkinCategory()->Id(), c_CHARACTER_RARE_CATEGORY_TAG_ID);
    Wrapper().GetCharactersSkinCategory()->CollectDelta(99, true);
    // Neither call has a result to check; they must simply cope with having no skin left.
    Wrapper().ShuffleNextSkin();
    Wrapper().CollectSkin();
    EXPECT_FALSE(Wrapper().CanPayForSkin());
}

TEST_F(KTRWrapperTest, DamagedRecordsGiveTheFirstSkinOwnedAndSelected) {
    Common().CollectDelta(3, true);
    // The game is shut down before its records are overwritten, so that it cannot save over the
    // damage.
    QuitApplication();
    const std::filesystem::directory_iterator folder(DataFolder() / "Database/Shop/Release");
    // The listing is copied into a vector first, since replacing files during a directory
    // iteration may change what it visits. The text is JSON cut off inside an array.
    for (const auto& file : std::vector(begin(folder), end(folder))) Files::Replace(file, "{\"data\": [");
    Boot();
    EXPECT_EQ(Common().Amount(), 0);
    EXPECT_TRUE(Common().Collectibles().front()->IsMaxedOut());
    EXPECT_EQ(UsedInShop(), "Character_1");
}

}  // namespace
}  // namespace hh
