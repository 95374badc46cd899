#pragma once

#include "game/base/KOB_JY_Singleton.h"

namespace hh {

/// The curves that make a level longer, denser and harder as its number grows.
class GameDifficultyManager : public KOB_JY_Singleton<GameDifficultyManager>, public IInitCallBack {
public:
    void Init(Action callBack) override { FinishInit(callBack); }

    /// Platforms before the finish. One draw, except on the opening levels, whose lengths are fixed.
    static int GetTotalBlocksForLevel(int plevel, bool isbonus);

    // The lead-in before a platform's first row.
    static float GetMinBlockDistance(int plevel);
    static float GetMaxBlockDistance(int plevel);

    // Platforms from one gate to the next, and from one special platform to the next.
    static int GetColorChangeMinInterval(int plevel);
    static int GetColorChangeMaxInterval(int plevel);
    static int GetSpecialMinInterval(int plevel);
    static int GetSpecialMaxInterval(int plevel);

    /// Percent: that the level has a run of deceiving platforms.
    static int GetDeceivingChance(int plevel);

    // A single lane: the rows before a run of the wrong colour, the run's rows, and the percent that it opens the lane.
    static int GetMinCountToWrongColor(int plevel);
    static int GetMaxCountToWrongColor(int plevel);
    static int GetMinWrongColorCount(int plevel);
    static int GetMaxWrongColorCount(int plevel);
    static int GetWrongColorAtStartChance(int plevel);
};

}  // namespace hh
