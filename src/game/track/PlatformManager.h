#pragma once

#include <map>
#include <vector>

#include "game/base/KOB_JY_Singleton.h"
#include "game/track/PlatformData.h"

namespace hh {

/// Picks the ordinary platforms and the gates from weighted tables, which change with the level.
class PlatformManager : public KOB_JY_Singleton<PlatformManager>, public IInitCallBack {
public:
    struct Pick {
        PlatformType type = PlatformType::Default;
        SceneObject* object = nullptr;  // taken from the pool
    };

    void Init(Action callBack) override;

    /// Builds the tables for the saved level. Call it before the generator starts.
    void LoadDatas();

    /// `platformCount` includes the platform being picked.
    Pick GetPlatform(int platformCount);
    Pick GetColorChanger();

private:
    void LoadData(const PlatformCollectionData& collection);
    bool IsAllowed(const PlatformData& data, int platformCount);
    void CountPick(const PlatformData& data);

    PlatformCollectionData m_defaultCollection;
    PlatformCollectionData m_RiskRewardCollection;
    PlatformDataPtr m_fallbackPlatformData;

    std::vector<PlatformDataPtr> m_currPlatformsList;  // one slot for each percent
    std::map<PlatformType, int> m_currPlatformCountDict;
    std::map<PlatformType, int> m_currPlatformIntervalDict;  // the platform count at each type's last pick
    const PlatformCollectionData* m_CurrentCollectionData = &m_defaultCollection;
    const PlatformGroupData* m_ColorChangerGroupData = nullptr;
};

}  // namespace hh
