#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/base/PoolItem.h"
#include "game/track/ColorLaneDetails.h"
#include "game/track/RowLaneData.h"

namespace hh {

class ColorBlock;
class SplineHelper;
struct ColorBlockDetails;

struct RowLaneDetails {
    ColorBlockHeight height = ColorBlockHeight::Default;
    int count = 0;  // rows
    BlockColor color = BlockColor::Color1;
    int tileCount = 0;  // pieces in each row
};

/// Lays a platform's coloured tiles, and recolours those still lying when a gate, a fever or a revive calls for it.
/// `Default`, `Normal`, `ColorChanger` and `Deceiving` platforms get rows and columns, `BigBlock` ones a tile on each
/// custom position, `SingleLaneMultiColor` ones a single lane, and every other type nothing.
class ColorLaneGenerator : public Component, public IColorLane, public IResetToDefaults {
public:
    using ColorType = LaneColorType;

    /// The tiles' parent; by default this object.
    Ref<SceneObject> Container;
    /// What the rows follow; by default the main spline of the platform on this object.
    Ref<SplineHelper> PatternSpline;
    /// Replaces the level's group.
    std::optional<RowLanesGroupData> forcedGroupDataData;

    bool ForcePlatform = false;
    PlatformType ForcedPlatformType = PlatformType::Normal;

    /// Whether those of the next five that are above 0 replace the generator's values.
    bool UseOverrides = false;
    int ColumnCount = 0;
    int RowCount = 0;
    float RowDistance = 0;
    float ColumnDistance = 0;
    float ColumnWidth = 0;

    bool IgnorePadding = false;
    bool IgnoreRotation = false;
    /// Lays one tile on every descendant of `CustomPositionsParent` instead of rows.
    bool ForceCustomPositions = false;
    Ref<SceneObject> CustomPositionsParent;
    bool ForceHeight = false;
    ColorBlockHeight ForcedTileHeight = ColorBlockHeight::Default;

    bool InitCoinsPerTile = false;
    int HorizontalCoins = 0;
    int VerticalCoins = 0;

    bool SingleLaneMiddleOnly = false;
    /// Makes the pattern spline as long as the lead-in and the rows.
    bool AutoAdjustLength = false;
    bool IgnoreForFeverMode = false;

    /// The tiles follow from the end of the frame, so the platform may be moved into place after this.
    void Init(const ColorLaneDetails& cld, const RowLanesGroupData& rowLaneGroupData) override;
    void ResetToDefaults() override;

    /// Gives every tile that is still lying here the mandatory colour.
    void ChangeAllNonStackPiecesToPrimary();

    const ColorLaneDetails& LaneDetails() const { return _laneDetails; }
    const std::vector<RowLaneDetails>& Lanes() const { return m_RowLaneDetails; }
    /// Those of its tiles that are still lying here.
    std::vector<ColorBlock*> Tiles() const;

protected:
    void OnEnable() override;

private:
    /// Rows of a single lane.
    struct WrongColorDetails {
        int wrongColorStart = 0;
        int wrongColorEnd = 0;
    };

    void ApplyOverrides();
    void FindCustomPositions();
    std::vector<BlockColor> GetColorsForThisLane() const;
    BlockColor DrawWrongColor() const;
    void InitializeRowLanesDetails(const RowLaneData& data);

    Routine LayRowsAndColumns();
    Routine LayCustomPositions();
    Routine LaySingleLane();
    bool IsBonusLane() const;
    bool IsLaneSkipped(int lane, int emptyLane) const;
    double RowPercent(float leadInShare, int row) const;
    float LaneOffset(int lane, float bonusShift) const;
    WrongColorDetails DrawWrongColorRun(int offset) const;
    ColorBlockDetails TileDetails(BlockColor color) const;
    ColorBlockDetails RowTileDetails(BlockColor color, int row) const;
    void LayRowTile(const RowLaneDetails& lane, int row, int piece, float offset);
    void LayTile(SceneObject& parent, const Vec3& position, const Quat& rotation, const ColorBlockDetails& details);

    void OnChangeColor(BlockColor color, int sectionID);
    void OnFeverMode(bool isOn);

    ColorType UseColors = ColorType::Default;
    ColorLaneDetails _laneDetails;
    std::vector<BlockColor> _colors;
    std::vector<RowLaneDetails> m_RowLaneDetails;
    std::vector<Ref<SceneObject>> CustomPositions;
    std::vector<Ref<ColorBlock>> piecesList;
    bool m_IsGatePassed = false;
};

}  // namespace hh
