/*
 * Runs the shop's state: which categories it holds, which one is open, the pages beside it, and
 * the counters of visits and purchases. `FillTags` must come before `Show`, since it supplies the
 * categories that the other methods search. Every change of category goes through `SetCategory`,
 * which rebuilds the pages and then tells the listeners. Buying is split in two: `CollectStart`
 * lets handlers pay and reports what they got, and `CollectEnd` counts and stores the purchase.
 */
#include "packages/collectibles/Shop.h"

#include <utility>

#include "engine/core/AppScoped.h"
#include "engine/core/Math.h"
#include "packages/data/Database.h"

namespace hh {
namespace {

AppScoped<bool> s_AlwaysDisplayIcon;

// Stops at the largest int, since overflowing a signed int is undefined.
void Increment(int& counter) { counter = SaturatingAdd(counter, 1); }

bool HasAnyAmount(const Category* page) {
    return std::ranges::any_of(page->Collectibles(), [](const ICollectible* member) { return member->Amount() > 0; });
}

}  // namespace

bool Shop::AlwaysDisplayIcon() { return *s_AlwaysDisplayIcon; }

void Shop::InitializeViewModel() {
    // Without a stored record or a matching config, the default objects made in the header stay in
    // use, so neither pointer is null.
    if (const auto records = Database::GetData<ShopProgress>(); !records.empty()) m_Progress = records.front();
    if (const auto config = Database::GetConfig<ShopConfig>(*m_Progress)) m_Config = config;
    *s_AlwaysDisplayIcon = m_Config->alwaysDisplayIcon;
    // Cleared first, so that initializing again does not count every second twice.
    m_Seconds.onTick.Clear();
    m_Seconds.onTick.Subscribe(this, &Shop::CountSecond);
}

void Shop::DisposeManaged() {
    m_Seconds.Stop();
    m_Category = nullptr;
    m_Pages.clear();
    m_Categories.clear();
    // Replaced by fresh objects rather than null, because `Counters` and `RewardPackId`
    // dereference them unchecked.
    m_Config = std::make_shared<ShopConfig>();
    m_Progress = std::make_shared<ShopProgress>();
    *s_AlwaysDisplayIcon = false;
    categoryChanged.Clear();
}

void Shop::FillTags(const std::vector<Category*>& categories) {
    m_Categories.clear();
    // The config sets the order, and ids without a category are skipped: ids 3, 1, 7 with
    // categories 1 and 3 give 3, 1. `Show` opens the first.
    for (const int id : m_Config->categoryIds) {
        const auto found = std::ranges::find(categories, id, &Category::Id);
        if (found != categories.end()) m_Categories.emplace_back(*found);
    }
    SettleUsedCollectibles();
    OnInitializationComplete();
}

// A label without a used member takes the first owned one of its first category.
void Shop::SettleUsedCollectibles() {
    std::vector<int> labels;
    for (Category* category : m_Categories) {
        if (std::ranges::find(labels, category->MainTag()) != labels.end()) continue;
        // Noted before the checks below, so later categories with this tag are passed over even if
        // nothing here is owned.
        labels.push_back(category->MainTag());
        if (GetCurrentlyUsedCollectibleFor(category->MainTag())) continue;
        const auto& members = category->Collectibles();
        const auto owned =
            std::ranges::find_if(members, [](const ICollectible* member) { return member->IsMaxedOut(); });
        if (owned != members.end()) category->SelectCollectible(*owned);
    }
}

void Shop::Show() {
    opening.Raise();
    Increment(m_Progress->moduleOpenCount);
    // Restarts the count for this visit before the timer runs; the total carries on.
    m_Progress->lastOpeningTotalSecondSpentInShop = 0;
    m_Seconds.Start();
    SetCategory(m_Categories.empty() ? nullptr : m_Categories.front().Get());
}

void Shop::Hide() {
    m_Seconds.Stop();
    SetCategory(nullptr);
}

void Shop::CountSecond() {
    Increment(m_Progress->totalSecondSpentInShop);
    Increment(m_Progress->lastOpeningTotalSecondSpentInShop);
}

Category* Shop::GetCategory(int id) const {
    for (Category* category : m_Categories) {
        if (category->Id() == id) return category;
    }
    return nullptr;
}

void Shop::SetCategory(const Category* category) {
    // The argument is looked up by id among the shop's own categories, so an unknown one becomes
    // null and closes the shop.
    Category* previous = std::exchange(m_Category, GetCategory(category));
    // Comes before the event, so that handlers find the new pages.
    SetPageList(m_Category);
    categoryChanged.Raise(previous, m_Category);
}

void Shop::SetPageList(const Category* category) {
    m_Pages.clear();
    for (Category* page : m_Categories) {
        if (category && page->MainTag() == category->MainTag()) m_Pages.emplace_back(page);
    }
    // Starts on the page with the used collectible, else on the first with something owned, else
    // on page 0. If page 1 has an owned member and page 2 the used one, the index is 2; with
    // nothing in use it is 1.
    auto first = std::ranges::find_if(m_Pages, [](const Category* page) { return page->CurrentlyUsedCollectible(); });
    if (first == m_Pages.end()) first = std::ranges::find_if(m_Pages, HasAnyAmount);
    m_PageIndex = first == m_Pages.end() ? 0 : static_cast<int>(first - m_Pages.begin());
}

Category* Shop::Page() const { return m_Pages.empty() ? m_Category : m_Pages[static_cast<std::size_t>(m_PageIndex)]; }

void Shop::ChangePage(int index) {
    // The lower bound is applied last, for the case of no pages: the upper bound is then -1, which
    // becomes 0. With three pages, index 5 becomes 2.
    m_PageIndex = std::max(0, std::min(index, static_cast<int>(m_Pages.size()) - 1));
    pageChanged.Raise(Page());
}

ICollectible* Shop::GetCurrentlyUsedCollectibleFor(int label) const {
    for (const Category* category : m_Categories) {
        ICollectible* used = category->CurrentlyUsedCollectible();
        if (used && category->MainTag() == label) return used;
    }
    return nullptr;
}

void Shop::Use(const ICollectible& collectible, int label) {
    for (Category* category : m_Categories) {
        if (category->MainTag() != label) continue;
        // Categories under the label whose tags do not match get null, which clears what was used
        // there before.
        category->SelectCollectible(collectible.ShareTags(category->Tags()) ? &collectible : nullptr);
    }
}

void Shop::OnCollectibleSelected(ICollectible& collectible) {
    if (m_Category) EventOnCollectibleSelected.Raise(collectible, m_Category->MainTag());
}

ICollectible* Shop::CollectStart() {
    const Category* page = Page();
    if (!page) return nullptr;
    const double before = page->Amount();
    collectStart.Raise(page->Id());
    // The handlers have to buy during the event itself: a rise in the page's amount is the sign
    // that they did, and a later purchase goes unseen here.
    return page->Amount() > before ? page->Last() : nullptr;
}

void Shop::CollectEnd(ICollectible& collectible) {
    Increment(m_Progress->numberOfPurchaseDone);
    // Also stores the opening and time counters, which the other methods change in memory without
    // a commit.
    Database::Commit(*m_Progress);
    collectFinished.Raise(collectible);
}

void Shop::IncreaseRvWatchedCount() {
    Increment(m_Progress->rewardedVideoWatched);
    EventonRVCompleted.Raise();
}

void Shop::Reset() {
    for (Category* category : m_Categories) category->Reset();
    // The resets may leave a label with nothing in use, so the default choice is made again.
    SettleUsedCollectibles();
}

}  // namespace hh
