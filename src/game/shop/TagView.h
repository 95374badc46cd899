#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace hh {

class Category;
class CollectibleTile;
class DynamicGridLayoutGroupCanvas;
class ICollectible;

/// One page of the shop: a tile for each member of a category.
class SubTagView : public Component {
public:
    Event<ICollectible&> onCollectibleSelected;

    /// The tiles' parent.
    Ref<DynamicGridLayoutGroupCanvas> dynamicGridLayoutGroupCanvas;
    /// A template's path.
    std::string tilePrefab;

    void Init(Category& shown);
    Category& GetCategory() const { return *category; }
    /// Null if the page does not hold it.
    CollectibleTile* TileOf(const ICollectible* collectible) const;
    /// Those of the skins that are not owned yet.
    std::vector<CollectibleTile*> AvailableTiles() const;

    /// Marks that skin's tile and no other; with null, none.
    void Mark(const ICollectible* collectible);
    /// Highlights the available tile of `target`, or with null any available tile but the one that is marked.
    void SelectNewTile(const ICollectible* target);
    /// Shows the skin as owned, and selects it as a tap would.
    void SetCollectibleAsCollected(ICollectible& collectible);

private:
    Ref<Category> category;
    std::vector<Ref<CollectibleTile>> tiles;
};

/// The pages of the open tag, as children of its object. They are made when first needed, and kept.
class TagView : public Component {
public:
    Event<ICollectible&> onCollectibleSelected;

    /// A template's path.
    std::string subTagViewPrefab;

    void SetPages(const std::vector<Ref<Category>>& pages);
    /// Null if there is no such page.
    SubTagView* PageOf(const Category* category) const;
    SubTagView* PageHolding(const ICollectible& collectible) const;

    /// Marks the tile of the page's used skin, or else its first owned one. Returns that skin, or null.
    ICollectible* SelectTile(const Category& page);
    /// One tile on all the pages is marked at most.
    void Mark(const ICollectible* collectible);

private:
    std::vector<Ref<SubTagView>> subTags;
};

}  // namespace hh
