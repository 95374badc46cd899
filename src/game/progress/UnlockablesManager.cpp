/*
 * Loads a catalogue of unlockable items, filed by the level that brings them, and looks up what a
 * level adds. `Init` reads the file only while the `UnlockablePlatforms` flag is on; otherwise it
 * leaves the map empty, so that the lookups find nothing and no menu opens.
 */
#include "game/progress/UnlockablesManager.h"

#include <set>

#include "engine/core/Resources.h"
#include "game/base/ABTestManager.h"
#include "game/base/ObjectPool.h"
#include "game/base/XmlAsset.h"
#include "game/progress/GameDataManager.h"
#include "game/ui/UIUnlockablesMenu.h"

namespace hh {

void UnlockablesManager::Init(Action callBack) {
    if (ABTestManager::Instance().UnlockablePlatforms) LoadData(m_UnlockablesDataXML);
    FinishInit(callBack);
}

void UnlockablesManager::LoadData(std::string_view resourcePath) {
    const XmlAsset file(resourcePath);
    m_unlockablesDict.clear();
    std::set<std::string> ids;
    for (const pugi::xml_node& node : file.Root()) {
        const pugi::xml_node level = node.child("LevelRequired");
        UnlockableDetails item{file.Attribute(node, "id"), file.Attribute(node, "name")};
        // Ids have to be unique across the whole file, not just within one level.
        if (!ids.insert(item.id).second) file.Fail(node, "id", fmt::format("\"{}\" occurs twice", item.id));
        // The screen shows the item by the icon of that name.
        if (!Resources::Find(fmt::format("Icons/{}.svg", item.id))) {
            file.Fail(node, "id", fmt::format("there is no icon Icons/{}.svg", item.id));
        }
        // Levels count from 1, and the screen opens on reaching one, never at the first.
        m_unlockablesDict[level ? file.IntOf(level, 2) : 0].push_back(std::move(item));
    }
}

// The level in play is not yet won, so this looks one ahead: an item for level 5 counts while the
// player's level is 4. `CheckForUnlocks` looks up the level itself, as it has advanced by then.
bool UnlockablesManager::CanUnlock() const {
    return ABTestManager::Instance().UnlockablePlatforms &&
           m_unlockablesDict.contains(SaturatingAdd(GameDataManager::Instance().GetPlayerLevel(), 1));
}

void UnlockablesManager::CheckForUnlocks() {
    const std::vector<UnlockableDetails> items = GetUnlockablesFor(GameDataManager::Instance().GetPlayerLevel());
    if (items.empty()) return;
    ObjectPool::Instance().Take<UIUnlockablesMenu>(GameTags::UI, "UI_UnlockablesMenu").Init(items);
}

std::vector<UnlockableDetails> UnlockablesManager::GetUnlockablesFor(int level) const {
    const auto found = m_unlockablesDict.find(level);
    return found == m_unlockablesDict.end() ? std::vector<UnlockableDetails>() : found->second;
}

}  // namespace hh
