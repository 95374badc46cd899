#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/base/BlockColor.h"
#include "game/base/PoolItem.h"

namespace hh {

class ColorBlock;
class SplineHelper;

/// The limits of one group of lanes.
struct GenerationData {
    int minColumnCount = 0;
    int maxRowCount = 0;
};

/// One of `count` places side by side for a lane of that width: `index` steps from the middle in `direction`, 1 or -1.
struct BossCell {
    BossCell(int index, int direction, float width, int count) { ProcessXOffset(index, direction, width, count); }

    void ProcessXOffset(int index, int direction, float width, int count);
    static float GetXOffset(int xmult, int cdir, float width, int count);

    float XOffset = 0;  // from the centre line
};

/// On a platform that the boss may throw lanes onto.
class BossLaneGenerator : public Component, public IResetToDefaults {
public:
    static constexpr int kMinRowCount = 3;

    /// For each tile of the boss's own colour.
    static inline Event<ColorBlockHeight> EventOnColorTileGenerated;

    void Init(SplineHelper& spline);
    void ResetToDefaults() override;

    /// One lane in the boss's colour and some in others, from below its position onwards.
    void GenerateLanes(float percent, BlockColor color, const Vec3& position, const GenerationData& data);
    void GenerateTile(float percent, BlockColor color, float xOffset, const Vec3& startPos, bool isColorTile,
                      float delay);
    static void FillBossCells(std::vector<BossCell>& bossCells, float width, int columnCount);

    /// Returns the tiles that still lie here to the pool.
    void RemoveStacks();

protected:
    void OnEnable() override;
    void OnDestroy() override { EventOnColorTileGenerated.Clear(); }

private:
    Ref<SplineHelper> m_Spline;
    std::vector<Ref<ColorBlock>> m_ColorBlocks;
};

}  // namespace hh
