#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "packages/structure/View.h"

namespace hh {

class Category;
class CollectibleViewModel;
class ICollectible;
class Shop;
class TradeCenter;

namespace Constants::TamberStore {

/// The label of character skins.
inline constexpr int c_CHARACTER_SKIN_TAG_ID = 72;
inline constexpr int c_CHARACTER_COMMON_CATEGORY_TAG_ID = 77;
inline constexpr int c_CHARACTER_RARE_CATEGORY_TAG_ID = 1702;

}  // namespace Constants::TamberStore

/// What the shop's screen, a bound view, does when a skin is handed out.
class IShopScreen {
public:
    virtual ~IShopScreen() = default;

    virtual void JumpToFirstPage() = 0;
    /// Celebrates a skin that the player already has: nothing is to be paid.
    virtual void ShowCollected(ICollectible& skin) = 0;
};

/// The bridge between the game and the skin shop's model. It gives the model the wallet, and keeps the shop's choice of
/// character in step with the save file's. There is one, under the persistent root.
class KTRWrapper : public View {
public:
    /// Raised as the shop opens to hand out a skin.
    static inline Event<> onShopStateChanged;

    /// The model template of the character chosen last, in the shop or in the catalogue.
    std::string GetCurrentlySelectedCharacterName() const;

    /// The first category that still has a skin to give, or null.
    Category* GetCharactersSkinCategory() const;
    Category* GetCommonSkinsCategory() const;
    bool CanPayForSkin() const;

    /// The skin that the progress meter is earning; null once every common skin is owned.
    ICollectible* GetNextSkinCollectible() const;
    /// The same once it has been picked, without picking it.
    ICollectible* PickedNextSkinCollectible() const;
    void ShuffleNextSkin() const;
    /// Opens the shop, hands that skin out a second later, and loads the next level when the shop is closed.
    void CollectTheNextSkin();
    /// Gives that skin, free of charge, and makes it the player's character.
    void CollectSkin();

protected:
    void OnInitialization(FabricRetailer& retailer) override;
    void OnViewModelsReady() override;

private:
    void OnCollectibleSelected(ICollectible& collectible, int mainTag);
    void Choose(const ICollectible& skin);
    void FinishHandout();
    void ConnectWallet();
    void FollowCatalogueChoice();
    /// So that the shop does not sell, nor the meter give, a character that gems have bought.
    void FollowCataloguePurchases();

    Ref<Shop> m_Shop;
    Ref<TradeCenter> m_TradeCenter;
    Ref<CollectibleViewModel> m_Collectibles;
    Tween m_PendingHandout;
    Owner m_Handout;  // lives from `CollectTheNextSkin` until the shop closes
};

}  // namespace hh
