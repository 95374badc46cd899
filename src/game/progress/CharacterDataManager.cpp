/*
 * Loads characters and platforms from XML into two catalogues and works out which items the player
 * has reached. The catalogues hold only fixed data; ownership and the new or checked status live
 * in GameDataManager, so queries read the saves afresh. CheckForNewItemStatus compares each item's
 * cost with the player's progress, unlocks what was earned and marks it for the shop queries.
 */
#include "game/progress/CharacterDataManager.h"

#include "engine/core/Log.h"
#include "game/base/XmlAsset.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/GameStatistics.h"
#include "game/progress/KOBVirtualStorage.h"

namespace hh {
namespace {

using CostType = InGameItem::CostType;

constexpr std::pair<std::string_view, CostType> kRequirements[]{{"Cost", CostType::Gems},
                                                                {"WordsRequired", CostType::Words},
                                                                {"ScoreRequired", CostType::Score},
                                                                {"LevelRequired", CostType::Level}};

/// The last requirement wins.
InGameItem ReadItem(const XmlAsset& file, const pugi::xml_node& node, InGameItem::ItemType type) {
    // An item with no requirement keeps a cost of 0, which CheckForNewItemStatus treats as free.
    int cost = 0;
    CostType costType = CostType::Gems;
    for (const pugi::xml_node& child : node) {
        for (const auto& [element, kind] : kRequirements) {
            if (element != child.name()) continue;
            cost = file.IntOf(child, 0);
            costType = kind;
        }
    }
    // A name is a key of the translations, and may be left out.
    const pugi::xml_attribute name = node.attribute("name");
    return {file.Attribute(node, "id"), cost, type, costType, name ? file.Attribute(node, "name") : ""};
}

// Returns the player's figure in the same unit as the item's cost, so the two compare directly: a
// balance, a count of words, a high score or a level.
std::int64_t ProgressTowards(CostType type) {
    switch (type) {
        case CostType::Gems:
            return VirtualStorage::GetItemBalance(VirtualAssets::GEMS_ITEM_ID);
        case CostType::Words:
            return GameStatistics::Instance().GetStatValue(GameStatistics::WORDS_COLLECTED);
        case CostType::Score:
            return GameStatistics::Instance().GetStatValue(GameStatistics::HIGHSCORE);
        case CostType::Level:
            return GameDataManager::Instance().GetPlayerLevel();
    }
    return 0;
}

}  // namespace

void CharacterDataManager::Init(Action callBack) {
    LoadCatalogue(m_Characters, CharactersXML);
    LoadCatalogue(m_Platforms, PlatformsXML);
    FinishInit(callBack);
}

void CharacterDataManager::LoadCatalogue(Catalogue& catalogue, const std::string& path) {
    const XmlAsset file(path);
    for (const pugi::xml_node& node : file.Root()) {
        InGameItem item = ReadItem(file, node, catalogue.type);
        // Ids must be unique across both catalogues, not just within one, because statuses are
        // saved and items unlocked by id alone. Platforms load second, so they are checked against
        // every character.
        if (GetCharacterData(item.ID()) || GetPlatformData(item.ID())) {
            file.Fail(node, "id", fmt::format("\"{}\" occurs twice", item.ID()));
        }
        // Both vectors grow together, and an index found in one is used in the other. The id is
        // copied before the item is moved from.
        catalogue.ids.push_back(item.ID());
        catalogue.items.push_back(std::move(item));
    }
    if (catalogue.items.empty()) file.Fail("there must be at least one item");
}

int CharacterDataManager::GetNextUnlockedPlatformIndex(int currIndex) const {
    const int next = m_Platforms.NextUnlocked(currIndex);
    Log::Info("Next index : {}", next);
    return next;
}

std::vector<std::string> CharacterDataManager::GetAllItemIDS() const {
    std::vector<std::string> ids = m_Characters.ids;
    ids.insert(ids.end(), m_Platforms.ids.begin(), m_Platforms.ids.end());
    return ids;
}

// An id in neither catalogue changes nothing.
void CharacterDataManager::SetItemUnlocked(std::string_view id) const {
    if (GetCharacterData(id)) GameDataManager::Instance().SetCharacterBought(id);
    if (GetPlatformData(id)) GameDataManager::Instance().SetPlatformBought(id);
}

bool CharacterDataManager::isNewItemAvailableToCheck() const {
    return !m_Characters.FirstNew().empty() || !m_Platforms.FirstNew().empty();
}

// An item is reported on every call until its status becomes Checked, so one already marked New
// comes back again. Free items are marked Checked straight away and never reported.
std::vector<InGameItem> CharacterDataManager::CheckForNewItemStatus() {
    auto& saves = GameDataManager::Instance();
    std::vector<InGameItem> newItems;
    for (const Catalogue* catalogue : {&m_Characters, &m_Platforms}) {
        for (const InGameItem& item : catalogue->items) {
            if (item.Cost() == 0) {
                saves.SetGameItemStatus(item.ID(), NewItemStatus::Checked);
            } else if (ProgressTowards(item.GetCostType()) >= item.Cost() &&
                       saves.GetGameItemStatus(item.ID()) != NewItemStatus::Checked) {
                newItems.push_back(item);
                // Gems have to be spent, so reaching the price only announces the item. Other
                // kinds are earned outright: one needing 10 words is unlocked with 12 collected,
                // while one costing 500 gems stays locked at a balance of 600.
                if (item.GetCostType() != CostType::Gems) SetItemUnlocked(item.ID());
                saves.SetGameItemStatus(item.ID(), NewItemStatus::New);
            }
        }
    }
    onItemStatusChecked.Raise();
    return newItems;
}

// Gives -1 for an unknown id, which Find turns into null.
int CharacterDataManager::Catalogue::IndexOf(std::string_view id) const {
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

// An index outside the catalogue gives an empty string instead of failing.
std::string CharacterDataManager::Catalogue::IdAt(int index) const {
    return index >= 0 && index < Size() ? ids[static_cast<std::size_t>(index)] : std::string();
}

const InGameItem* CharacterDataManager::Catalogue::Find(std::string_view id) const {
    const int index = IndexOf(id);
    return index < 0 ? nullptr : &items[static_cast<std::size_t>(index)];
}

bool CharacterDataManager::Catalogue::IsUnlocked(std::string_view id) const {
    // The first item in the file is the default and needs no entry in the saves, so reordering the
    // file changes what a new player owns. For the others, a missing entry means locked.
    if (IndexOf(id) == 0) return true;
    auto& saves = GameDataManager::Instance();
    const PlayerItemsData& owned =
        type == InGameItem::ItemType::Character ? saves.GetPlayerCharacterData() : saves.GetPlayerPlatformData();
    const auto found = owned.UnlockDict.find(id);
    return found != owned.UnlockDict.end() && found->second;
}

int CharacterDataManager::Catalogue::CountUnlocked() const {
    return static_cast<int>(std::ranges::count_if(ids, [this](const std::string& id) { return IsUnlocked(id); }));
}

int CharacterDataManager::Catalogue::NextUnlocked(int index) const {
    // The search starts after the given index and doesn't wrap: with five items, 1 looks at 2, 3
    // and 4, while -1 looks at all five. Clamping before the addition keeps a huge index from
    // overflowing and a very negative one from starting below 0.
    for (int i = std::clamp(index, -1, Size()) + 1; i < Size(); ++i) {
        if (IsUnlocked(IdAt(i))) return i;
    }
    return -1;
}

// Goes by catalogue order, not by when the items became new; an empty result means there are none.
std::string CharacterDataManager::Catalogue::FirstNew() const {
    for (const std::string& id : ids) {
        if (GameDataManager::Instance().GetGameItemStatus(id) == NewItemStatus::New) return id;
    }
    return {};
}

}  // namespace hh
