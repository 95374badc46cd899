#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/KOB_JY_Singleton.h"

namespace hh {

struct UnlockableDetails {
    std::string id;  // also its icon's name
    std::string displayName;
};

/// Announces what each level adds to the track. Only in the cohort `UnlockablePlatforms`.
class UnlockablesManager : public KOB_JY_Singleton<UnlockablesManager>, public IInitCallBack {
public:
    /// A resource path.
    std::string m_UnlockablesDataXML = "Catalogues/Unlockables.xml";

    void Init(Action callBack) override;
    void LoadData(std::string_view resourcePath);

    /// Whether winning the level in play leads to one that unlocks something.
    bool CanUnlock() const;
    /// Opens the list of what the player's level unlocks, if anything. For after the level has advanced.
    void CheckForUnlocks();
    /// In the file's order.
    std::vector<UnlockableDetails> GetUnlockablesFor(int level) const;

private:
    std::map<int, std::vector<UnlockableDetails>> m_unlockablesDict;
};

}  // namespace hh
