/*
 * Keeps the shop's pages and their tiles in step with the categories shown. Views are reused: a
 * new set of pages adds or drops views at the end and initialises the rest again. Selections climb
 * from tile to page to `TagView` through forwarded events, while marks go down from `TagView` to
 * each tile, which is how marking one skin clears the others.
 */
#include "game/shop/TagView.h"

#include "engine/scene/Templates.h"
#include "game/shop/CollectibleTile.h"
#include "game/shop/DynamicGridLayoutGroup.h"
#include "packages/collectibles/Shop.h"
#include "packages/data/ExtensionMethodsList.h"

namespace hh {
namespace {

/// Leaves exactly `count` copies of a template in `views`. New ones pass their selections on to `forwardTo`.
template <class T>
void Resize(std::vector<Ref<T>>& views, std::size_t count, const std::string& path, SceneObject& parent,
            const Event<ICollectible&>& forwardTo) {
    for (; views.size() > count; views.pop_back()) {
        // Switched off first, because `ScrollRectSwipe` counts and lays out active children, and a
        // page on its way out must not take up a place.
        views.back()->Object().SetActive(false);
        views.back()->Object().Destroy();
    }
    while (views.size() < count) {
        T& view = Templates::Instantiate(path, &parent).Require<T>();
        // The event is captured by reference, so it must outlive the view; it belongs to the
        // component that holds the views.
        view.onCollectibleSelected.Subscribe(&view, [&forwardTo](ICollectible& skin) { forwardTo.Raise(skin); });
        views.emplace_back(view);
    }
}

}  // namespace

void SubTagView::Init(Category& shown) {
    category = shown;
    const auto& members = shown.Collectibles();
    DynamicGridLayoutGroupCanvas& grid = *dynamicGridLayoutGroupCanvas;
    grid.line = shown.Row();
    grid.column = shown.Column();
    Resize(tiles, members.size(), tilePrefab, grid.Object(), onCollectibleSelected);
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->Init(*members[i], Shop::AlwaysDisplayIcon());
}

CollectibleTile* SubTagView::TileOf(const ICollectible* collectible) const {
    for (CollectibleTile* tile : tiles) {
        // Skins are matched by address, so an equal copy would not be found.
        if (&tile->Collectible() == collectible) return tile;
    }
    return nullptr;
}

std::vector<CollectibleTile*> SubTagView::AvailableTiles() const {
    std::vector<CollectibleTile*> available;
    for (CollectibleTile* tile : tiles) {
        if (!tile->Collectible().IsMaxedOut()) available.push_back(tile);
    }
    return available;
}

void SubTagView::Mark(const ICollectible* collectible) {
    for (CollectibleTile* tile : tiles) tile->SetSelected(&tile->Collectible() == collectible);
}

void SubTagView::SelectNewTile(const ICollectible* target) {
    std::vector<CollectibleTile*> choices = AvailableTiles();
    // With a target only its tile stays; without one the marked tile goes, so the highlight
    // visibly moves. If A, B and C are available and B is marked, A or C is next.
    std::erase_if(choices, [target](const CollectibleTile* tile) {
        return target ? &tile->Collectible() != target : tile->IsSelected();
    });
    CollectibleTile* tile = ExtensionMethodsList::GetRandomValue(choices);
    // No choice is left if the target is already owned, or if the sole available tile is the
    // marked one.
    if (!tile) return;
    Mark(&tile->Collectible());
    tile->PlayAnimation();
}

void SubTagView::SetCollectibleAsCollected(ICollectible& collectible) {
    Mark(&collectible);
    if (CollectibleTile* tile = TileOf(&collectible)) tile->PlayAnimation();
    onCollectibleSelected.Raise(collectible);
}

void TagView::SetPages(const std::vector<Ref<Category>>& pages) {
    Resize(subTags, pages.size(), subTagViewPrefab, Object(), onCollectibleSelected);
    for (std::size_t i = 0; i < pages.size(); ++i) subTags[i]->Init(*pages[i]);
}

SubTagView* TagView::PageOf(const Category* category) const {
    for (SubTagView* page : subTags) {
        if (&page->GetCategory() == category) return page;
    }
    return nullptr;
}

SubTagView* TagView::PageHolding(const ICollectible& collectible) const {
    for (SubTagView* page : subTags) {
        if (page->TileOf(&collectible)) return page;
    }
    return nullptr;
}

ICollectible* TagView::SelectTile(const Category& page) {
    ICollectible* skin = page.CurrentlyUsedCollectible();
    for (ICollectible* member : page.Collectibles()) {
        // The first owned member fills `skin`, and later ones no longer pass the test. If a skin
        // is in use, the loop changes nothing.
        if (!skin && member->IsMaxedOut()) skin = member;
    }
    Mark(skin);
    return skin;
}

void TagView::Mark(const ICollectible* collectible) {
    for (SubTagView* page : subTags) page->Mark(collectible);
}

}  // namespace hh
