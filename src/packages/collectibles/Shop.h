#pragma once

#include <memory>
#include <vector>

#include "packages/collectibles/Category.h"
#include "packages/structure/ViewModel.h"
#include "packages/times/Timer.h"

namespace hh {

/// Presents the categories as pages. The shop is open while it has a current category.
class Shop final : public ViewModel {
public:
    /// Raised by `Show` before it picks the page.
    Event<> opening;
    /// The previous category and the current one; either may be null.
    Event<Category*, Category*> categoryChanged;
    Event<Category*> pageChanged;
    /// With the page's id: the moment to pay.
    Event<int> collectStart;
    Event<ICollectible&> collectFinished;
    /// With the main tag of the open category.
    Event<ICollectible&, int> EventOnCollectibleSelected;
    Event<> EventonRVCompleted;

    /// Takes those of `categories` that the config lists, and makes the shop ready.
    void FillTags(const std::vector<Category*>& categories);

    /// Opens the first category.
    void Show();
    void Hide();

    Category* CurrentCategory() const { return m_Category; }
    /// Anything that the shop does not hold closes it.
    void SetCategory(const Category* category);
    void SetCategory(int id) { SetCategory(GetCategory(id)); }
    Category* GetCategory(int id) const;
    Category* GetCategory(const Category* category) const { return category ? GetCategory(category->Id()) : nullptr; }

    /// The categories that share the current one's main tag.
    const std::vector<Ref<Category>>& Pages() const { return m_Pages; }
    int PageIndex() const { return m_PageIndex; }
    Category* Page() const;
    /// Kept within the pages.
    void ChangePage(int index);

    ICollectible* GetCurrentlyUsedCollectibleFor(int label) const;
    /// Makes it the one used collectible among the categories whose main tag is `label`.
    void Use(const ICollectible& collectible, int label);
    /// Announces the player's choice.
    void OnCollectibleSelected(ICollectible& collectible);

    /// Raises `collectStart`, and returns the member that its handlers bought, or null if nothing was paid for.
    ICollectible* CollectStart();
    void CollectEnd(ICollectible& collectible);
    void IncreaseRvWatchedCount();
    void Reset();

    const ShopProgress& Counters() const { return *m_Progress; }
    int RewardPackId() const { return m_Config->packDataId; }
    static bool AlwaysDisplayIcon();

private:
    void InitializeViewModel() override;
    void DisposeManaged() override;

    void SettleUsedCollectibles();
    void SetPageList(const Category* category);
    void CountSecond();

    Ref<Category> m_Category;
    std::vector<Ref<Category>> m_Pages;
    int m_PageIndex = 0;
    std::vector<Ref<Category>> m_Categories;
    Timer m_Seconds{1, 1, true};
    std::shared_ptr<const ShopConfig> m_Config = std::make_shared<ShopConfig>();
    std::shared_ptr<ShopProgress> m_Progress = std::make_shared<ShopProgress>();
};

}  // namespace hh
