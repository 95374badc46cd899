#pragma once

#include <string>
#include <utility>

namespace hh {

/// An entry of the catalogue: a character or a road skin, and what it takes to own it.
class InGameItem {
public:
    enum class ItemType { Character, Platform };
    enum class CostType { Gems, Words, Score, Level };

    InGameItem() = default;
    InGameItem(std::string id, int cost, ItemType type, CostType costType = CostType::Gems, std::string nameKey = {})
        : _ID(std::move(id)), _Cost(cost), _ItemType(type), _CostType(costType), m_NameKey(std::move(nameKey)) {}

    /// Also the name of its icon and, for a character, of its pooled model.
    const std::string& ID() const { return _ID; }
    /// In the player's language. Empty if the catalogue gives no name.
    std::string DisplayName() const;
    /// 0 is free.
    int Cost() const { return _Cost; }
    ItemType GetItemType() const { return _ItemType; }
    CostType GetCostType() const { return _CostType; }

private:
    std::string _ID;
    int _Cost = 0;
    ItemType _ItemType = ItemType::Character;
    CostType _CostType = CostType::Gems;
    std::string m_NameKey;
};

}  // namespace hh
