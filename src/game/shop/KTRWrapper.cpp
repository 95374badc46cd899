/*
 * Keeps the shop's model and the saved game in agreement, and runs the handout of an earned skin.
 * A collectible's `GameplayPrefab` is the character id in the save and the catalogue, and links
 * the two sides. Choices flow from the shop through `Choose`, and from the catalogue when the shop
 * opens; catalogue purchases are copied at each save. A handout starts a delayed gift, opens the
 * shop, and ends in `FinishHandout`, which loads the next level.
 */
#include "game/shop/KTRWrapper.h"

#include "game/feedback/VibrationManager.h"
#include "game/flow/GameManager.h"
#include "game/progress/CharacterDataManager.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/KOBVirtualStorage.h"
#include "packages/collectibles/Shop.h"
#include "packages/collectibles/TradeCenter.h"
#include "packages/structure/Fabric.h"
#include "publisher/Corvane.h"

namespace hh {
namespace {

using namespace Constants::TamberStore;

constexpr float kHandoutDelay = 1;

// Null when no shop screen is bound; callers must allow for that.
IShopScreen* FindShopScreen() {
    const auto screens = FabricFacade::GetViews<IShopScreen>();
    return screens.empty() ? nullptr : screens.front();
}

}  // namespace

void KTRWrapper::OnInitialization(FabricRetailer& retailer) {
    m_Shop = WaitViewModel<Shop>(retailer);
    m_Collectibles = WaitViewModel<CollectibleViewModel>(retailer);
    m_TradeCenter = retailer.GetService<TradeCenter>();
    visibility = Visibility::Visible;
}

void KTRWrapper::OnViewModelsReady() {
    m_Shop->opening.Subscribe(this, &KTRWrapper::FollowCatalogueChoice);
    m_Shop->EventOnCollectibleSelected.Subscribe(this, &KTRWrapper::OnCollectibleSelected);
    GameDataManager::gameSaved.Subscribe(this, &KTRWrapper::FollowCataloguePurchases);
    ConnectWallet();
}

void KTRWrapper::ConnectWallet() {
    const std::string_view coins = CurrencyManager::GetItemID(CurrencyType::Coins);
    // The model asks for affordability and payment through these two callbacks, so the coins
    // themselves stay in the game's own storage.
    m_TradeCenter->SetWallet({
        CurrencyManager::c_MAIN_CURRENCY_ID,
        [](std::int64_t price) { return CurrencyManager::CanPay(CurrencyType::Coins, static_cast<double>(price)); },
        [coins](std::int64_t price) { VirtualStorage::TakeItem(coins, price); },
    });
    // Coins that the shop gives, as in a pack, are the wallet's too.
    m_Collectibles->collectibleAmountChanged.Subscribe(this, [coins](const ICollectible& target, double delta) {
        // Only gains are passed on. Payments leave the storage through the wallet's `TakeItem`
        // above.
        if (target.Id() != CurrencyManager::c_MAIN_CURRENCY_ID || delta <= 0) return;
        VirtualStorage::GiveItem(coins, SaturatingCast<std::int64_t>(delta));
    });
}

// The catalogue screens write their choice to the save file, and `Choose` writes the shop's there too.
std::string KTRWrapper::GetCurrentlySelectedCharacterName() const {
    const std::string& chosen = GameDataManager::Instance().GetCurrentSelectedCharacter();
    const auto& catalogue = CharacterDataManager::Instance();
    // A saved id that the catalogue does not know falls back to its first character.
    return catalogue.GetCharacterData(chosen) ? chosen : catalogue.GetCharacterIdForIndex(0);
}

// Puts the skin in use in the shop, then records it in the save as bought and as selected. The two
// checks skip writes that would change nothing.
void KTRWrapper::Choose(const ICollectible& skin) {
    m_Shop->Use(skin, c_CHARACTER_SKIN_TAG_ID);
    const std::string& id = skin.GameplayPrefab();
    auto& save = GameDataManager::Instance();
    if (!CharacterDataManager::Instance().IsCharacterUnlocked(id)) save.SetCharacterBought(id);
    if (save.GetCurrentSelectedCharacter() != id) save.SetCurrentSelectedCharacter(id);
}

void KTRWrapper::OnCollectibleSelected(ICollectible& collectible, int mainTag) {
    VibrationManager::Instance().HapticVibrate(HapticType::LightImpact, true);
    // Tapping a skin that is not fully owned gives the vibration but changes no choice.
    if (mainTag == c_CHARACTER_SKIN_TAG_ID && collectible.IsMaxedOut()) Choose(collectible);
}

void KTRWrapper::FollowCatalogueChoice() {
    const std::string chosen = GetCurrentlySelectedCharacterName();
    const ICollectible* skin =
        m_Collectibles->Find([&](const ICollectible& c) { return c.GameplayPrefab() == chosen; });
    // If the catalogue's character has no skin here, or one not yet owned, the shop keeps what it
    // had in use.
    if (skin && skin->IsMaxedOut()) m_Shop->Use(*skin, c_CHARACTER_SKIN_TAG_ID);
}

void KTRWrapper::FollowCataloguePurchases() {
    if (!m_Collectibles) return;  // the save at quitting comes after the shop has gone
    m_Collectibles->DoOnAll([](ICollectible& skin) {
        // Setting the full amount makes the skin count as owned. Characters still locked are left
        // as they are, so nothing is taken away.
        if (CharacterDataManager::Instance().IsCharacterUnlocked(skin.GameplayPrefab()))
            skin.ForceSet(skin.MaxAmount());
    });
}

// Common skins come before rare ones: the rare category is returned only when the common one is
// missing or complete.
Category* KTRWrapper::GetCharactersSkinCategory() const {
    for (const int id : {c_CHARACTER_COMMON_CATEGORY_TAG_ID, c_CHARACTER_RARE_CATEGORY_TAG_ID}) {
        Category* category = m_Shop->GetCategory(id);
        if (category && !category->IsMaxedOut()) return category;
    }
    return nullptr;
}

Category* KTRWrapper::GetCommonSkinsCategory() const { return m_Shop->GetCategory(c_CHARACTER_COMMON_CATEGORY_TAG_ID); }

bool KTRWrapper::CanPayForSkin() const {
    const Category* category = GetCharactersSkinCategory();
    return category && CurrencyManager::CanPay(CurrencyType::Coins, m_TradeCenter->PriceOfNext(*category));
}

// Unlike `PickedNextSkinCollectible`, this may make the pick, so it can change the category
// although the method is const.
ICollectible* KTRWrapper::GetNextSkinCollectible() const {
    Category* common = GetCommonSkinsCategory();
    return common ? common->Next() : nullptr;
}

ICollectible* KTRWrapper::PickedNextSkinCollectible() const {
    const Category* common = GetCommonSkinsCategory();
    return common ? common->PickedNext() : nullptr;
}

void KTRWrapper::ShuffleNextSkin() const {
    if (Category* common = GetCommonSkinsCategory()) common->ForceNextRandomPick();
}

void KTRWrapper::CollectTheNextSkin() {
    // A second call during the wait is ignored, so one skin is not handed out twice.
    if (m_PendingHandout.IsRunning()) return;
    // Scheduled before the screen is looked up, because `FinishHandout` completes this very tween
    // when there is no screen.
    m_PendingHandout = Tween::After(Object(), kHandoutDelay, [this] { CollectSkin(); });
    IShopScreen* screen = FindShopScreen();
    if (!screen) {
        FinishHandout();
        return;
    }
    m_Shop->Show();
    onShopStateChanged.Raise();
    screen->JumpToFirstPage();
    m_Shop->categoryChanged.Subscribe(&m_Handout, [this](const Category* /*previous*/, const Category* current) {
        // A null category means that the shop has closed; moving between categories does not end
        // the handout.
        if (!current) FinishHandout();
    });
}

void KTRWrapper::FinishHandout() {
    // Drops the subscription to `categoryChanged`, so that a later closing of the shop does not
    // load a level again.
    m_Handout.Renew();
    // A player who leaves before the skin is shown still starts the next level with it.
    m_PendingHandout.Cancel(Tween::Completion::Run);
    GameManager::Instance().LoadNextLevelSimple();
}

void KTRWrapper::CollectSkin() {
    // Taken before collecting, since afterwards the category's next skin would be another one.
    ICollectible* skin = GetNextSkinCollectible();
    if (!skin) return;
    GetCommonSkinsCategory()->CollectDelta(1, true);
    Choose(*skin);
    // Looked up again here, as this also runs when there is no screen.
    if (IShopScreen* screen = FindShopScreen()) screen->ShowCollected(*skin);
    Corvane::TrackCustomEvent("RVSkinCollected");
}

}  // namespace hh
