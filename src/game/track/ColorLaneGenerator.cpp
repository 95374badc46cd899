/*
 * Turns the request for one platform into lane colours and row counts, starts the routine that
 * lays the tiles, and recolours them on game events. Init works on its own copy of the details,
 * and its order matters: overrides come first, because the spline length, the colours and the
 * lanes are worked out from them. The laying routines read the same fields later, so a gate event
 * has to change both the tiles already down and the plan for the rest. ResetToDefaults gives the
 * tiles back and clears the section that the gate event is matched against.
 */
#include "game/track/ColorLaneGenerator.h"

#include "engine/core/Random.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/runner/ColorBlock.h"
#include "game/runner/PowerUp.h"
#include "game/runner/PowerUpData.h"
#include "game/track/ColorChanger.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/Hierarchy.h"
#include "game/track/ISplinePlatform.h"
#include "game/track/LaneRules.h"
#include "game/track/SplineHelper.h"

namespace hh {
namespace {

float FeverReach() {
    return static_cast<float>(GameManager::Instance().GetFeverModeParams().totalDistancetoBeInvolved);
}

}  // namespace

void ColorLaneGenerator::OnEnable() {
    Listen(ColorChanger::onChangeColor, &ColorLaneGenerator::OnChangeColor);
    // Stops a laying routine partway; the tiles already down stay.
    Listen(GameManager::onGameEnd, [this] { StopAllRoutines(); });
    Listen(GameManager::onFeverMode, &ColorLaneGenerator::OnFeverMode);
    Listen(GameManager::onRevive, [this](const ReviveDetails& revive) {
        const SceneObject* player = GameManager::Instance().LocalPlayer();
        if (player && glm::distance(player->Position(), Object().Position()) <= revive.distanceInvolved) {
            ChangeAllNonStackPiecesToPrimary();
        }
    });
    Listen(PowerUp::onPowerUpTaken, [this](const PowerUpData& data) {
        if (data.type != PowerUpType::SizeUp) return;
        if (GameManager::Instance().GetPlayerZDistance(Object().Position()) <= data.sizeUpDistance) {
            ChangeAllNonStackPiecesToPrimary();
        }
    });
}

void ColorLaneGenerator::Init(const ColorLaneDetails& cld, const RowLanesGroupData& rowLaneGroupData) {
    if (!Container) Container = Object();
    if (!PatternSpline) {
        if (const auto* platform = Object().Get<ISplinePlatform>()) PatternSpline = platform->GetMainSpline();
    }
    _laneDetails = cld;
    // Saved before ApplyOverrides, so OnChangeColor can tell what the generator asked for even
    // where the type is forced here.
    _laneDetails.unForcedPlatformType = cld.platformType;
    // A reused platform must start with its gate unpassed, or TileDetails would not make its tiles
    // white.
    m_IsGatePassed = false;

    const RowLaneData& data = (forcedGroupDataData ? *forcedGroupDataData : rowLaneGroupData).GetRandomRowLaneData();
    UseColors = data.colorType;
    ApplyOverrides();
    FindCustomPositions();
    // With a lead-in of 10 and 20 rows at a distance of 2, the spline becomes 50 long.
    if (AutoAdjustLength) {
        PatternSpline->AdjustEndLength(_laneDetails.totalPadding +
                                       _laneDetails.rowDistance * static_cast<float>(_laneDetails.rowCount));
    }
    _colors = GetColorsForThisLane();
    InitializeRowLanesDetails(data);

    switch (_laneDetails.platformType) {
        case PlatformType::Default:
        case PlatformType::Normal:
        case PlatformType::ColorChanger:
        case PlatformType::Deceiving:
            StartRoutine(LayRowsAndColumns());
            break;
        case PlatformType::BigBlock:
            StartRoutine(LayCustomPositions());
            break;
        case PlatformType::SingleLaneMultiColor:
            StartRoutine(LaySingleLane());
            break;
        default:
            break;
    }
}

void ColorLaneGenerator::ApplyOverrides() {
    // The forced type and height apply even when UseOverrides is off.
    if (ForcePlatform) _laneDetails.platformType = ForcedPlatformType;
    if (ForceHeight) _laneDetails.pieceHeight = ForcedTileHeight;
    if (!UseOverrides) return;
    if (RowCount > 0) _laneDetails.rowCount = RowCount;
    if (ColumnCount > 0) _laneDetails.columnCount = ColumnCount;
    if (RowDistance > 0) _laneDetails.rowDistance = RowDistance;
    if (ColumnDistance > 0) _laneDetails.columnDistance = ColumnDistance;
    if (ColumnWidth > 0) _laneDetails.columnWidth = ColumnWidth;
}

void ColorLaneGenerator::FindCustomPositions() {
    if (CustomPositionsParent && CustomPositions.empty()) AppendDescendants(*CustomPositionsParent, CustomPositions);
    // With no positions to use, LayRowsAndColumns must fall back to rows instead of handing over
    // to an empty list.
    if (CustomPositions.empty()) ForceCustomPositions = false;
}

// Lists the colours that InitializeRowLanesDetails deals out to the lanes. It starts from the
// mandatory colour, and a colour type without a branch below leaves it at that. The otherColors
// pointer must be set, though its list may be empty.
std::vector<BlockColor> ColorLaneGenerator::GetColorsForThisLane() const {
    const PlatformType type = _laneDetails.platformType;
    const int lanes = _laneDetails.columnCount;
    const std::vector<BlockColor>& others = *_laneDetails.otherColors;
    std::vector<BlockColor> colors{_laneDetails.mandatoryBCol};
    const auto addOthers = [&](std::ptrdiff_t count) {
        colors.insert(colors.end(), others.begin(), others.begin() + std::min(count, std::ssize(others)));
    };

    // A single wrong colour, which then repeats over all lanes.
    if (type == PlatformType::Deceiving || UseColors == ColorType::OnlyWrongColor) {
        colors = {DrawWrongColor()};
    } else if (UseColors == ColorType::Default) {
        // Three lanes get the mandatory colour and up to two others. A single lane takes the whole
        // list, since its colour changes along the way and not from lane to lane.
        addOthers(type == PlatformType::SingleLaneMultiColor ? std::ssize(others) : lanes - 1);
    } else if (UseColors == ColorType::MultipleMandatoryColor) {
        // The upper bound is left out, so four lanes get one or two extra mandatory entries. For
        // one lane the bounds become 0 and 1, which gives none.
        const int extra = Random::Shared().Range(std::min(1, lanes - 1), std::max(1, lanes - 1));
        colors.insert(colors.end(), static_cast<std::size_t>(extra), _laneDetails.mandatoryBCol);
        addOthers(lanes - extra);
    }
    ShuffleLaneColors(colors, type, _laneDetails.platformNumber);
    return colors;
}

/// One draw, even when there is no wrong colour and the mandatory one stands in.
BlockColor ColorLaneGenerator::DrawWrongColor() const {
    const std::vector<BlockColor>& others = *_laneDetails.otherColors;
    const int index = Random::Shared().Range(0, static_cast<int>(others.size()));
    return others.empty() ? _laneDetails.mandatoryBCol : others[static_cast<std::size_t>(index)];
}

// Makes the first lane of the mandatory colour the main one, with the full row count and a drawn
// number of pieces per row. The others get a drawn share of the rows and the fewest pieces: a
// factor of 0.5 on 20 rows gives 10. A bonus platform has no main lane, so all its lanes are
// shortened this way, in the mandatory colour.
void ColorLaneGenerator::InitializeRowLanesDetails(const RowLaneData& data) {
    const ColorLaneDetails& details = _laneDetails;
    m_RowLaneDetails.clear();
    bool needsMainLane = !details.isBonusPlatform;
    for (std::size_t i = 0; i < static_cast<std::size_t>(details.columnCount); ++i) {
        // The colours repeat when there are fewer than lanes: with three of them, lane 3 takes the
        // first again.
        RowLaneDetails lane{.color = details.isBonusPlatform ? details.mandatoryBCol : _colors[i % _colors.size()]};
        if (needsMainLane && lane.color == details.mandatoryBCol) {
            needsMainLane = false;
            lane.count = details.rowCount;
            // The added 1 lets the maximum itself be drawn.
            lane.tileCount = Random::Shared().Range(data.minTileCount, data.maxTileCount + 1);
            if (details.platformType != PlatformType::Default) lane.height = data.height;
        } else {
            const float factor = Random::Shared().RangeF(data.minRowCountFactor, data.maxRowCountFactor);
            lane.count = RoundToInt(factor * static_cast<float>(details.rowCount));
            lane.tileCount = data.minTileCount;
        }
        m_RowLaneDetails.push_back(lane);
    }
}

std::vector<ColorBlock*> ColorLaneGenerator::Tiles() const {
    // A listed tile may since have been collected, gone back to the pool and been laid on another platform.
    std::vector<ColorBlock*> tiles;
    for (ColorBlock* tile : piecesList) {
        if (tile && !tile->IsStackPiece() && tile->GetPlatform() == &Object() && tile->Object().IsActiveSelf()) {
            tiles.push_back(tile);
        }
    }
    // A fresh list, so that ResetToDefaults can hand tiles back to the pool while going through
    // it.
    return tiles;
}

void ColorLaneGenerator::OnChangeColor(BlockColor color, int sectionID) {
    if (sectionID != _laneDetails.sectionID || !_laneDetails.isWhite) return;

    // The old colour is kept for the swap below, and the new one must be in place before
    // ChangeAllNonStackPiecesToPrimary reads it.
    const BlockColor old = std::exchange(_laneDetails.mandatoryBCol, color);
    // Points to a new list instead of refilling the old one, which is the generator's and may be
    // shared with other platforms.
    _laneDetails.otherColors = std::make_shared<std::vector<BlockColor>>(
        EnvironmentGenerator::Instance().GetAvailaibleColors(_laneDetails.columnCount - 1, {color}));
    const bool isDeceiving = _laneDetails.unForcedPlatformType == PlatformType::Deceiving;
    // Swaps the two colours: if Color1 was mandatory and the gate gives Color2, Color1 turns into
    // Color2 and Color2 into Color1, while Color3 stays. On a deceiving platform Color2 stays as
    // well.
    const auto recolored = [&](BlockColor was) {
        if (was == old) return color;
        return was == color && !isDeceiving ? old : was;
    };

    // For the tiles that are yet to be laid.
    m_IsGatePassed = true;
    // Changed in place, because LayRowsAndColumns holds a reference to a lane across its waits.
    for (RowLaneDetails& lane : m_RowLaneDetails) lane.color = recolored(lane.color);
    for (BlockColor& laneColor : _colors) laneColor = recolored(laneColor);

    const GameManager& game = GameManager::Instance();
    if (game.IsFeverMode() && game.GetPlayerDistance(Object().Position()) <= FeverReach()) {
        ChangeAllNonStackPiecesToPrimary();
        return;
    }
    for (ColorBlock* tile : Tiles()) {
        const BlockColor now = recolored(tile->CurrentColor());
        tile->UpdateColorBlock(now, now == color);
    }
}

// The end of a fever changes nothing here: recoloured tiles keep the mandatory colour.
void ColorLaneGenerator::OnFeverMode(bool isOn) {
    if (isOn && GameManager::Instance().GetPlayerZDistance(Object().Position()) <= FeverReach()) {
        ChangeAllNonStackPiecesToPrimary();
    }
}

void ColorLaneGenerator::ChangeAllNonStackPiecesToPrimary() {
    for (ColorBlock* tile : Tiles()) tile->ChangeToColor(_laneDetails.mandatoryBCol);
}

void ColorLaneGenerator::ResetToDefaults() {
    // Must come before the list is cleared, since Tiles reads it.
    for (ColorBlock* tile : Tiles()) ObjectPool::Instance().ReturnItemToPool(&tile->Object());
    piecesList.clear();
    // A platform can be used without `Init`, as on a boss level, and must not answer its last section's gate then.
    _laneDetails = {};
    m_RowLaneDetails.clear();
}

}  // namespace hh
