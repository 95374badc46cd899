#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/base/KOB_JY_Singleton.h"
#include "game/progress/InGameItem.h"

namespace hh {

/// The catalogues of characters and road skins, read-only after start-up. What is unlocked lives in the save file; the
/// first item of each always is. An unknown id or index gives null, false, -1 or the empty string.
class CharacterDataManager : public KOB_JY_Singleton<CharacterDataManager>, public IInitCallBack {
public:
    static inline Event<> onItemStatusChecked;

    /// Resource paths.
    std::string CharactersXML = "Catalogues/Characters.xml";
    std::string PlatformsXML = "Catalogues/Platforms.xml";

    void Init(Action callBack) override;

    const InGameItem* GetCharacterData(std::string_view cid) const { return m_Characters.Find(cid); }
    std::vector<InGameItem> GetAllCharactersData() const { return m_Characters.items; }
    const std::vector<std::string>& GetAllCharacterIDS() const { return m_Characters.ids; }
    int GetIndexForCharacter(std::string_view cid) const { return m_Characters.IndexOf(cid); }
    std::string GetCharacterIdForIndex(int index) const { return m_Characters.IdAt(index); }
    bool IsCharacterUnlocked(std::string_view cid) const { return m_Characters.IsUnlocked(cid); }
    bool IsCharacterUnlocked(int index) const { return IsCharacterUnlocked(GetCharacterIdForIndex(index)); }
    int GetUnlockedCharactersCount() const { return m_Characters.CountUnlocked(); }
    int GetTotalCharactersCount() const { return m_Characters.Size(); }
    /// Does not wrap round.
    int GetNextUnlockedCharacterIndex(int currIndex) const { return m_Characters.NextUnlocked(currIndex); }
    /// The id of the first one marked new.
    std::string isNewCharacterAvailableToCheck() const { return m_Characters.FirstNew(); }

    const InGameItem* GetPlatformData(std::string_view id) const { return m_Platforms.Find(id); }
    std::vector<InGameItem> GetAllPlatformsData() const { return m_Platforms.items; }
    const std::vector<std::string>& GetAllPlatformIDS() const { return m_Platforms.ids; }
    int GetIndexForPlatform(std::string_view id) const { return m_Platforms.IndexOf(id); }
    std::string GetPlatformIdForIndex(int index) const { return m_Platforms.IdAt(index); }
    bool IsPlatformUnlocked(std::string_view cid) const { return m_Platforms.IsUnlocked(cid); }
    bool IsPlatformUnlocked(int index) const { return IsPlatformUnlocked(GetPlatformIdForIndex(index)); }
    int GetUnlockedPlatformCount() const { return m_Platforms.CountUnlocked(); }
    int GetTotalPlatformsCount() const { return m_Platforms.Size(); }
    int GetNextUnlockedPlatformIndex(int currIndex) const;
    std::string isNewPlatformAvailableToCheck() const { return m_Platforms.FirstNew(); }

    /// Characters, then road skins.
    std::vector<std::string> GetAllItemIDS() const;
    bool IsItemUnlocked(std::string_view id) const { return IsCharacterUnlocked(id) || IsPlatformUnlocked(id); }
    void SetItemUnlocked(std::string_view id) const;
    bool isNewItemAvailableToCheck() const;

    /// Marks as new, and returns, the unchecked items whose requirement is met. Those that cost no gems are unlocked.
    std::vector<InGameItem> CheckForNewItemStatus();

private:
    struct Catalogue {
        InGameItem::ItemType type;
        std::vector<InGameItem> items;
        std::vector<std::string> ids;

        int Size() const { return static_cast<int>(ids.size()); }
        int IndexOf(std::string_view id) const;
        std::string IdAt(int index) const;
        const InGameItem* Find(std::string_view id) const;
        bool IsUnlocked(std::string_view id) const;
        int CountUnlocked() const;
        int NextUnlocked(int index) const;
        std::string FirstNew() const;
    };

    void LoadCatalogue(Catalogue& catalogue, const std::string& path);

    Catalogue m_Characters{InGameItem::ItemType::Character};
    Catalogue m_Platforms{InGameItem::ItemType::Platform};
};

}  // namespace hh
