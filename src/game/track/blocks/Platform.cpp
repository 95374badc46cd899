/*
 * Fills a straight block with what its platform type calls for: coloured pieces, a gate, big
 * blocks or a hit stack. Initialize picks the layout, and the laying routines then add one row or
 * one big block a frame, listing each piece in m_Pieces. An entry there may outlast the piece's
 * stay, so recolouring and returning both go through Pieces(), which leaves out what has moved on.
 * Fever mode and a revive turn the pieces of nearby platforms to the mandatory colour.
 */
#include "game/track/blocks/Platform.h"

#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/runner/ColorBlock.h"
#include "game/track/ColorChanger.h"
#include "game/track/Hierarchy.h"
#include "game/track/LaneRules.h"
#include "game/track/PickupGenerator.h"
#include "game/track/blocks/HitStack.h"

namespace hh::blocks {
namespace {

constexpr int kNoColumn = -1;

}  // namespace

void Platform::OnCreate() {
    if (BigBlocksPositionsParent) AppendDescendants(*BigBlocksPositionsParent, m_BigBlockPositions);
    if (BoundsGO) StraightBlock::OnCreate();
}

void Platform::OnEnable() {
    // Rows that a routine has not reached by the end of the game are not laid.
    Listen(GameManager::onGameEnd, [this] { StopAllRoutines(); });
    Listen(GameManager::onFeverMode, [this](bool isOn) {
        const GameManager& game = GameManager::Instance();
        const auto reach = static_cast<float>(game.GetFeverModeParams().totalDistancetoBeInvolved);
        // Only switching fever mode on has an effect; the old colours do not come back when it
        // ends. Rows laid later still get the colours drawn for them.
        if (isOn && game.GetPlayerDistance(Object().Position()) <= reach) ChangePiecesToMandatoryColor();
    });
    Listen(GameManager::onRevive, [this](const ReviveDetails& revive) {
        const SceneObject* player = GameManager::Instance().LocalPlayer();
        if (player && glm::distance(player->Position(), Object().Position()) <= revive.distanceInvolved)
            ChangePiecesToMandatoryColor();
    });
}

void Platform::RegisterPickupGenerator(PickupGenerator& pickupGenScript) {
    const Ref<PickupGenerator> generator(pickupGenScript);
    // A generator listed twice would be initialised twice, and asked twice for its pickups on
    // reset.
    if (std::ranges::find(m_PickupGenerators, generator) == m_PickupGenerators.end())
        m_PickupGenerators.push_back(generator);
}

void Platform::Initialize(const EnvBlockDetails& blockDetails) {
    StraightBlock::Initialize(blockDetails);
    switch (blockDetails.platformType) {
        case PlatformType::Default:
        case PlatformType::Normal:
        case PlatformType::Deceiving:
            StartRoutine(LayRowsAndColumns());
            break;
        case PlatformType::ColorChanger:
            PlaceColorChanger();
            break;
        case PlatformType::BigBlock:
            StartRoutine(LayBigBlocks());
            break;
        case PlatformType::HitStack:
            Object().Require<HitStack>().Init(blockDetails.hitStackDetails);
            break;
        case PlatformType::SingleLaneMultiColor:
            StartRoutine(LaySingleLane());
            break;
        default:
            break;
    }
    // The layouts above may still be in progress here, since they spread over frames, so a
    // generator cannot count on finding every row.
    for (const Ref<PickupGenerator>& generator : m_PickupGenerators) generator->Init();
}

void Platform::PlaceColorChanger() {
    auto& gate = ObjectPool::Instance().Take<ColorChanger>(Tags::kColorChanger, "ColorChanger");
    gate.ChangeColor(Details().mandatoryBCol);
    m_ColorChanger = gate.Object();
    PlaceUnder(Object(), gate.Object());
}

std::vector<BlockColor> Platform::DrawColumnColors() const {
    const EnvBlockDetails& details = Details();
    std::vector<BlockColor> colors{details.mandatoryBCol};
    if (!details.isDeceiving) {
        colors.insert(colors.end(), details.otherColors.begin(), details.otherColors.end());
    } else if (!details.otherColors.empty()) {
        // A deceiving platform gives up the mandatory colour for one of the others, which leaves a
        // single colour for all its columns. With no other colours the mandatory one stays.
        colors.front() = Extensions::Random(details.otherColors);
    }
    ShuffleLaneColors(colors, details.platformType, details.platformNumber);
    return colors;
}

Routine Platform::LayRowsAndColumns() {
    // This reference is used across the waits, so the block's details must stay in place until the
    // last row is laid.
    const EnvBlockDetails& details = Details();
    Random& random = Random::Shared();
    const std::vector<BlockColor> colors = DrawColumnColors();
    // Integer division turns 100 to 199 into column 1 and 200 to 299 into column 2. Column 0 is
    // never the one left out.
    const int skippedColumn = details.isDeceiving ? random.Range(100, 300) / 100 : kNoColumn;
    const float bonusX = HasCoins() ? DrawBonusShift() : 0;
    // Only the two draws count: they keep the shared sequence as the levels know it.
    random.Range(0, details.rowCount - details.platformsDataSpiralRoll.GetRandomLength());

    // From middle to middle: a width of 2 and a gap of 1 give a pitch of 3, so three columns stand
    // at x = 0, -3 and 3.
    const float pitch = details.columnWidth + details.ColumnDistance;
    for (int row = 0; row < details.rowCount; ++row) {
        for (int column = 0; column < details.columnCount; ++column) {
            // Colours repeat when there are more columns than colours: with three colours, columns
            // 0 to 4 take entries 0, 1, 2, 0, 1.
            const BlockColor color = details.isBonusPlatform ? details.mandatoryBCol
                                                             : colors[static_cast<std::size_t>(column) % colors.size()];
            // A tutorial lays the mandatory colour alone and leaves the other columns empty.
            if (column == skippedColumn || (details.isTutorial && color != details.mandatoryBCol)) continue;
            const float x = details.isBonusPlatform ? bonusX : AlternatingOffset(column, details.columnCount, pitch);
            LayPiece(Object(), {x, 0, RowZ(row)}, color);
        }
        co_await Wait::Frame();
    }
}

Routine Platform::LayBigBlocks() {
    for (const Ref<SceneObject>& place : m_BigBlockPositions) {
        LayPiece(*place, {}, Details().mandatoryBCol);
        co_await Wait::Frame();
    }
}

Routine Platform::LaySingleLane() {
    const EnvBlockDetails& details = Details();
    // Must be false when otherColors is empty, because the loop takes the front of that list for a
    // wrong row.
    const bool hasWrongColor = !details.isBonusPlatform && !details.isTutorial && !details.otherColors.empty();
    RowRun window = DrawWrongColorRows(details.singleLaneDetails, details.isBonusPlatform, 0);
    int gaps = 0;
    for (int row = 0; row < details.rowCount; ++row) {
        // One slot is left empty on each side of a run. With start 3 and end 5, rows 0 to 2 take
        // slots 0 to 2, rows 3 and 4 take slots 4 and 5, and row 5 takes slot 7. The gaps open
        // even when hasWrongColor is false.
        if (row == window.start || row == window.end) ++gaps;
        // Comes after the gap count, which still needs the old end. The new run is drawn from the
        // current row onwards.
        if (row == window.end) window = DrawWrongColorRows(details.singleLaneDetails, details.isBonusPlatform, row);
        const bool isWrong = hasWrongColor && row >= window.start && row < window.end;
        LayPiece(Object(), {0, 0, RowZ(row + gaps)}, isWrong ? details.otherColors.front() : details.mandatoryBCol);
        co_await Wait::Frame();
    }
}

float Platform::RowZ(int row) const {
    // Half the count is rounded down. At a distance of 4, five rows run from z = -8 to 8, and four
    // rows from -8 to 4. LaySingleLane passes rows beyond rowCount, which simply land further
    // along.
    const int fromMiddle = row - Details().rowCount / 2;
    return Details().rowDistance * static_cast<float>(fromMiddle);
}

// A bonus platform of type Default gets neither coins nor the sideways shift in LayRowsAndColumns.
bool Platform::HasCoins() const { return Details().isBonusPlatform && Details().platformType != PlatformType::Default; }

void Platform::LayPiece(SceneObject& parent, const Vec3& localPosition, BlockColor color) {
    const EnvBlockDetails& details = Details();
    auto& piece = ObjectPool::Instance().Take<ColorBlock>(Tags::kColorBlock, "ColorBlock");
    PlaceUnder(parent, piece.Object(), localPosition);
    // Marks the piece as this platform's own. Pieces() relies on it to tell whether another
    // platform has taken the piece since.
    piece.SetPlatform(&Object());
    piece.Init({.mainColor = color,
                .isPrimary = color == details.mandatoryBCol,
                .isHelper = details.isTutorial,
                .width = details.columnWidth,
                .length = details.rowLength,
                .pieceHeight = details.pieceHeight,
                .haveCoins = HasCoins(),
                .horizontalCoins = 1,
                .verticalCoins = 1});
    m_Pieces.emplace_back(piece);
}

std::vector<ColorBlock*> Platform::Pieces() const {
    std::vector<ColorBlock*> pieces(m_Pieces.begin(), m_Pieces.end());
    // Pieces that are gone, have joined a stack or belong to another platform are dropped from the
    // copy only; m_Pieces keeps them until the reset.
    std::erase_if(pieces, [this](const ColorBlock* piece) {
        return !piece || piece->IsStackPiece() || piece->GetPlatform() != &Object();
    });
    return pieces;
}

void Platform::ChangePiecesToMandatoryColor() {
    for (ColorBlock* piece : Pieces()) piece->ChangeToColor(Details().mandatoryBCol);
}

void Platform::ResetToDefaults() {
    ObjectPool& pool = ObjectPool::Instance();
    // Pieces() hands out a copy, so returning a piece cannot disturb the loop. Stack pieces are
    // not returned here.
    for (ColorBlock* piece : Pieces()) pool.ReturnItemToPool(&piece->Object());
    m_Pieces.clear();
    // Forgets the gate as it goes back, so a later reset cannot return it while another platform
    // is using it.
    pool.ReturnItemToPool(std::exchange(m_ColorChanger, nullptr));
    for (const Ref<PickupGenerator>& generator : m_PickupGenerators) generator->ReturnPickupsToPool();
    Retire();
}

}  // namespace hh::blocks
