/*
 * Lays the tiles that Init has planned, through three routines that first wait for the end of the
 * frame. One goes lane by lane, one row by row down a single lane, and one over fixed places. All
 * of them give a position, a rotation and filled details to LayTile, which takes a tile from the
 * pool and lists it in piecesList. They read the platform's fields as they go, so a gate passed
 * between two frames can change the tiles that follow.
 */
#include "game/base/ABTestManager.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/runner/ColorBlock.h"
#include "game/track/ColorLaneGenerator.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/LaneRules.h"
#include "game/track/SplineHelper.h"

namespace hh {
namespace {

/// Those up to here are in view as the level opens, so they get their tiles at once instead of one a frame.
constexpr int kLastInstantPlatform = 4;
// The share of the padding that lies before the first row.
constexpr float kLeadInShare = 0.5f;
// Above 1, so the first row lies beyond the whole padding: at 12 for a padding of 10, against 5
// with the usual share.
constexpr float kGateLeadInShare = 1.2f;
// Lane indices start at 0, so this matches none of them.
constexpr int kNoLane = -1;

}  // namespace

Routine ColorLaneGenerator::LayRowsAndColumns() {
    co_await Wait::EndOfFrame();
    if (ForceCustomPositions) {
        StartRoutine(LayCustomPositions());
        co_return;
    }

    Random& random = Random::Shared();
    // Whole-number division gives 1 for draws from 100 to 199 and 2 above that, so the lane left
    // empty is never lane 0.
    const int emptyLane = _laneDetails.platformType == PlatformType::Deceiving ? random.Range(100, 299) / 100 : kNoLane;
    const float bonusShift = IsBonusLane() ? DrawBonusShift() : 0;
    for (int index = 0; index < _laneDetails.columnCount; ++index) {
        if (IsLaneSkipped(index, emptyLane)) continue;
        // By reference, since a gate may recolour the lane while it is being laid.
        const RowLaneDetails& lane = m_RowLaneDetails[static_cast<std::size_t>(index)];
        // Counts pieces through all rows of the lane: with three per row, tile 7 is piece 1 of row
        // 2. A lane without rows or pieces skips the loop, so nothing is divided by zero.
        for (int tile = 0; tile < lane.count * lane.tileCount; ++tile) {
            LayRowTile(lane, tile / lane.tileCount, tile % lane.tileCount, LaneOffset(index, bonusShift));
            if (_laneDetails.platformNumber > kLastInstantPlatform) co_await Wait::Frame();
        }
    }
}

// A bonus platform of the Default type gets neither the drawn shift nor the coins that depend on
// this.
bool ColorLaneGenerator::IsBonusLane() const {
    return _laneDetails.isBonusPlatform && _laneDetails.platformType != PlatformType::Default;
}

bool ColorLaneGenerator::IsLaneSkipped(int lane, int emptyLane) const {
    const bool isWrong = m_RowLaneDetails[static_cast<std::size_t>(lane)].color != _laneDetails.mandatoryBCol;
    return lane == emptyLane || (_laneDetails.isTutorial && isWrong);
}

/// Lanes alternate around the centre line, working outwards.
float ColorLaneGenerator::LaneOffset(int lane, float bonusShift) const {
    if (_laneDetails.isBonusPlatform && ABTestManager::Instance().CounterVersion) return bonusShift;
    if (_laneDetails.columnCount == 1 && SingleLaneMiddleOnly) return 0;
    const float pitch = _laneDetails.columnWidth + _laneDetails.columnDistance;
    // Lanes 0 to 3 give 0, -1, 1 and -2 steps. With a pitch of 3, three lanes lie at 0, -3 and 3.
    // Four lanes are moved by half a pitch to 1.5, -1.5, 4.5 and -4.5, which centres them again.
    const int steps = (lane % 2 == 0 ? 1 : -1) * ((lane + 1) / 2);
    return static_cast<float>(steps) * pitch + (_laneDetails.columnCount % 2 == 0 ? pitch / 2 : 0);
}

double ColorLaneGenerator::RowPercent(float leadInShare, int row) const {
    // A padding of 10 with a share of 0.5 and rows 2 apart puts row 3 at a distance of 11, which
    // Travel(1) then scales.
    const float leadIn = IgnorePadding ? 0 : _laneDetails.totalPadding * leadInShare;
    return PatternSpline->Travel(1) * (leadIn + _laneDetails.rowDistance * static_cast<float>(row));
}

void ColorLaneGenerator::LayRowTile(const RowLaneDetails& lane, int row, int piece, float offset) {
    const float leadInShare = _laneDetails.platformType == PlatformType::ColorChanger ? kGateLeadInShare : kLeadInShare;
    const SplineResult sample = PatternSpline->GetEvaluatedResult(RowPercent(leadInShare, row));
    const Quat rotation = IgnoreRotation ? Quat() : sample.rotation;
    // The pieces of a row are stacked: the first has no lift, the third twice the piece height.
    const float lift = EnvironmentGenerator::GetPieceHeight(_laneDetails.pieceHeight) * static_cast<float>(piece);

    ColorBlockDetails details = RowTileDetails(lane.color, row);
    if (!ForceHeight) details.pieceHeight = lane.height;
    // The offset follows the turned sideways axis, so lanes stay beside each other in bends, while
    // the lift goes along the fixed up axis.
    LayTile(*Container, sample.position + rotation * kRight * offset + kUp * lift, rotation, details);
}

Routine ColorLaneGenerator::LayCustomPositions() {
    co_await Wait::EndOfFrame();
    const BlockColor& color =
        UseColors == ColorType::Default ? _laneDetails.mandatoryBCol : Extensions::Random(_colors);
    for (const Ref<SceneObject>& place : CustomPositions) {
        const Vec3 position = place->Position();
        const Quat rotation = PatternSpline ? PatternSpline->GetNearestProjectedResult(position).rotation : Quat();
        // These tiles belong to no row, so the row fields keep their defaults.
        LayTile(*place, position, rotation, TileDetails(color));
        co_await Wait::Frame();
    }
}

Routine ColorLaneGenerator::LaySingleLane() {
    co_await Wait::EndOfFrame();
    WrongColorDetails run = DrawWrongColorRun(0);
    bool isInRun = false;
    int slot = 0;
    // Rows count tiles and slots count places on the spline. With a run from 3 to 5, rows 0 to 5
    // take slots 0, 1, 2, 4, 5 and 6, and slot 7 stays free. Rows 3 and 4 are wrong; row 5 has the
    // mandatory colour again, because the run is closed before its colour is chosen.
    for (int row = 0; row < _laneDetails.rowCount; ++row) {
        // A run is set off by a free slot before its first tile, and one after the tile that ends it.
        const bool entersRun = row == run.wrongColorStart;
        if (entersRun) {
            isInRun = true;
            ++slot;
        }
        const Vec3 position = PatternSpline->GetEvaluatedResult(RowPercent(kLeadInShare, slot++)).position;
        if (!entersRun && row == run.wrongColorEnd) {
            isInRun = false;
            ++slot;
            run = DrawWrongColorRun(row);
        }

        // Fetched anew for each row, since OnChangeColor may replace the list during the wait
        // below.
        const std::vector<BlockColor>& others = *_laneDetails.otherColors;
        const bool isWrong = isInRun && !_laneDetails.isBonusPlatform && !_laneDetails.isTutorial && !others.empty();
        const BlockColor color = isWrong ? others.front() : _laneDetails.mandatoryBCol;
        LayTile(*Container, position, Container->Rotation(), RowTileDetails(color, row));
        co_await Wait::Frame();
    }
}

ColorLaneGenerator::WrongColorDetails ColorLaneGenerator::DrawWrongColorRun(int offset) const {
    const RowRun run = DrawWrongColorRows(_laneDetails.singleLaneDetails, _laneDetails.isBonusPlatform, offset);
    return {run.start, run.end};
}

ColorBlockDetails ColorLaneGenerator::TileDetails(BlockColor color) const {
    // Once the gate is passed, isWhite is off, so later tiles show their colour from the start.
    ColorBlockDetails details{.mainColor = color,
                              .isPrimary = color == _laneDetails.mandatoryBCol,
                              .isHelper = _laneDetails.isTutorial,
                              .width = _laneDetails.columnWidth,
                              .length = _laneDetails.rowLength,
                              .pieceHeight = _laneDetails.pieceHeight,
                              .haveCoins = InitCoinsPerTile,
                              .horizontalCoins = HorizontalCoins,
                              .verticalCoins = VerticalCoins,
                              .isWhite = _laneDetails.isWhite && !m_IsGatePassed,
                              .ignoreForFeverMode = IgnoreForFeverMode};
    // Coins are put on these tiles whatever InitCoinsPerTile says.
    if (IsBonusLane()) {
        details.haveCoins = true;
        details.horizontalCoins = ABTestManager::Instance().CounterVersion ? 2 : 1;
        details.verticalCoins = 1;
    }
    return details;
}

ColorBlockDetails ColorLaneGenerator::RowTileDetails(BlockColor color, int row) const {
    ColorBlockDetails details = TileDetails(color);
    // Rows count from 1 here, so the last one equals rowCount.
    details.currentRow = row + 1;
    details.rowCount = _laneDetails.rowCount;
    return details;
}

void ColorLaneGenerator::LayTile(SceneObject& parent, const Vec3& position, const Quat& rotation,
                                 const ColorBlockDetails& details) {
    auto& tile = ObjectPool::Instance().Take<ColorBlock>(Tags::kColorBlock, "ColorBlock");
    SceneObject& object = tile.Object();
    object.SetParent(&parent, SceneObject::Keep::LocalPose);
    object.SetLocalScale(Vec3(1));
    // The pose is set in world terms, so it has to follow the change of parent.
    object.SetPosition(position);
    object.SetRotation(rotation);
    // Tiles compares this with its own object to tell which listed tiles are still its own.
    tile.SetPlatform(&Object());
    tile.Init(details);
    // The pool may hand back a tile that is still listed here from before. A second entry would
    // make ResetToDefaults return it twice.
    if (std::ranges::find(piecesList, Ref<ColorBlock>(tile)) == piecesList.end()) piecesList.emplace_back(tile);
}

}  // namespace hh
