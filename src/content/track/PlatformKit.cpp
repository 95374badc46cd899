/*
 * Wraps road layouts as pooled platforms and gives those layouts helpers for what stands on the
 * road. The helpers only add and set up generators and spots. Lanes of the character's colour and
 * big blocks share one setup, as do coins and gems, and each helper then adds what is particular
 * to it.
 */
#include "content/track/PlatformKit.h"

#include "content/track/Pickups.h"
#include "game/boss/BossLaneGenerator.h"
#include "game/track/BossLevelVariant.h"
#include "game/track/ColorChanger.h"
#include "game/track/LaneRules.h"
#include "game/track/LetterSpot.h"
#include "game/track/PickupGenerator.h"
#include "game/track/PlatformV2.h"

namespace hh::content {
namespace {

constexpr float kTileWidth = 3;
constexpr float kBigBlockWidth = 4.5f;
/// A grid's lowest layer is 2.5 above its generator. Sunk by this much, it is level with the scoop.
constexpr float kGridDrop = 1.1f;
constexpr float kLetterHeight = 2.4f;

// Holds what single lanes and big blocks have in common: a forced platform type, one column and
// only the primary colour. The caller must still say where the tiles go, by a path and rows or by
// custom positions.
ColorLaneGenerator& AddOwnColorBuilder(SceneObject& object, PlatformType type, float tileWidth) {
    auto& lanes = object.Add<ColorLaneGenerator>();
    lanes.ForcePlatform = true;
    lanes.ForcedPlatformType = type;
    lanes.forcedGroupDataData.emplace().fallbackRowLaneData.colorType = LaneColorType::OnlyPrimaryColor;
    lanes.UseOverrides = true;
    lanes.ColumnCount = 1;
    lanes.ColumnWidth = tileWidth;
    lanes.ForceHeight = true;
    return lanes;
}

PickupGenerator& AddGrid(SceneObject& parent, PickupType type, const Vec3& center, int rows, int chance) {
    auto& grid = parent.AddChild("PickupGrid", center - kUp * kGridDrop).Add<PickupGenerator>();
    grid.pickupType = type;
    // Equal bounds leave nothing to chance in the number of rows.
    grid.minCount = grid.maxCount = rows;
    grid.spawnProbability = chance;
    return grid;
}

}  // namespace

void RegisterPlatform(Library& library, std::string_view name, PlatformLayout layout, int minCount) {
    auto build = [layout = std::move(layout)](SceneObject& root) {
        auto& platform = root.Add<PlatformV2>();
        // The layout has to run before the colour changers are counted, since it is what adds
        // them. With none or one the platform gets a boss lane generator, with two or more it gets
        // none.
        platform.mainSpline = layout(root);
        // Lanes thrown before a choice of gates could not suit every choice.
        if (root.GetAllInChildren<ColorChanger>().size() <= 1) root.Add<BossLaneGenerator>();
    };
    library.AddPooled(GameTags::EnvBlock, name, std::move(build), {.minCount = minCount});
}

// Unlike a lane of the character's colour, this sets no colour rule, column count or path.
ColorLaneGenerator& AddLevelLanes(SceneObject& root, int rows) {
    auto& lanes = root.Add<ColorLaneGenerator>();
    lanes.ForcePlatform = true;
    lanes.ForcedPlatformType = PlatformType::Normal;
    lanes.UseOverrides = true;
    lanes.RowCount = rows;
    return lanes;
}

ColorLaneGenerator& AddOwnColorLane(SplineHelper& path, int rows) {
    auto& lanes = AddOwnColorBuilder(path.Object(), PlatformType::Normal, kTileWidth);
    lanes.PatternSpline = path;
    lanes.RowCount = rows;
    lanes.SingleLaneMiddleOnly = true;
    lanes.IgnorePadding = true;
    return lanes;
}

ColorLaneGenerator& AddOwnColorLane(SceneObject& parent, const Vec3& start, int rows) {
    // The path's length comes from the number of rows, so the two cannot disagree.
    return AddOwnColorLane(AddStraightPath(parent, "Lane", kRowDistance * static_cast<float>(rows), start), rows);
}

void AddBigBlocks(SceneObject& parent, const std::vector<Vec3>& spots) {
    SceneObject& pattern = parent.AddChild("BigBlocks");
    // The spots are children of the object that `CustomPositionsParent` names below, so any other
    // child added to it could pass for a spot.
    for (const Vec3& spot : spots) pattern.AddChild("Spot", spot);
    auto& lanes = AddOwnColorBuilder(pattern, PlatformType::BigBlock, kBigBlockWidth);
    lanes.ForcedTileHeight = ColorBlockHeight::Large;
    lanes.ForceCustomPositions = true;
    lanes.CustomPositionsParent = pattern;
}

void AddCoins(SceneObject& parent, const Vec3& center, int rows, int columns, int chance) {
    AddGrid(parent, PickupType::Coin, center, rows, chance).HorizontalRows = columns;
}

void AddGems(SceneObject& parent, const Vec3& center, int rows, int chance) {
    AddGrid(parent, PickupType::Diamond, center, rows, chance);
}

void AddLetterSpot(SceneObject& parent, const Vec3& position) {
    // The height is added in the parent's units, before the spot takes its own scale, which is the
    // one that letters are modelled for.
    SceneObject& spot = parent.AddChild("LetterSpot", position + kUp * kLetterHeight);
    spot.SetLocalScale(Vec3(kLetterScale));
    spot.Add<LetterSpot>();
}

// Contents must go under the returned part: whatever is put on the root itself stays on boss
// levels too. The boss road's own spline is not handed back.
SceneObject& AddPartUnlessBoss(SceneObject& root, float length) {
    auto& variant = root.Add<BossLevelVariant>();
    variant.bossPart = root.AddChild("BossPart");
    variant.bossPart->SetActive(false);
    AddStraightRoad(*variant.bossPart, length);
    variant.ordinaryPart = root.AddChild("OrdinaryPart");
    return *variant.ordinaryPart;
}

}  // namespace hh::content
