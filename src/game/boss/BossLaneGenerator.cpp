/*
 * Lays a group of lanes on a platform, thrown from the boss's position. GenerateLanes draws the
 * number of rows and lanes, and gives each lane a column and a colour of its own. GenerateTile
 * makes the single tiles and reports those of the first lane, which has the boss's colour. The
 * tiles are remembered in m_ColorBlocks until a reset or a nearby revive sends them back to the
 * pool.
 */
#include "game/boss/BossLaneGenerator.h"

#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/runner/ColorBlock.h"
#include "game/runner/PlayerController.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/LaneRules.h"
#include "game/track/SplineHelper.h"

namespace hh {
namespace {

constexpr float kRowDelay = 0.1f;
constexpr float kTileLift = 0.1f;
/// A lane may have one tile for each such share of the spline that is still ahead.
constexpr float kSplineShare = 0.1f;

}  // namespace

void BossCell::ProcessXOffset(int index, int direction, float width, int count) {
    XOffset = GetXOffset(index, direction, width, count);
}

// An even count has no middle column, so half a pitch is added. With a pitch of 2, four columns
// get 1, -1, 3 and -3, and three get 0, -2 and 2.
float BossCell::GetXOffset(int xmult, int cdir, float width, int count) {
    const float pitch = width + EnvironmentGenerator::GetColumnDistance(count);
    return static_cast<float>(cdir * xmult) * pitch + (count % 2 == 0 ? pitch / 2 : 0);
}

void BossLaneGenerator::OnEnable() {
    Listen(PlayerController::EventOnPlayerRevive, [this](SplineHelper*, const ReviveDetails& revive) {
        // Only the platform near the character is cleared; tiles further off stay.
        const SceneObject* player = GameManager::Instance().LocalPlayer();
        if (player && glm::distance(player->Position(), Object().Position()) <= revive.distanceInvolved) RemoveStacks();
    });
}

void BossLaneGenerator::Init(SplineHelper& spline) { m_Spline = spline; }

void BossLaneGenerator::ResetToDefaults() { RemoveStacks(); }

void BossLaneGenerator::FillBossCells(std::vector<BossCell>& bossCells, float width, int columnCount) {
    // Works outwards from the middle, on alternate sides: the multipliers run 0, 1, 1, 2 and the
    // directions 1, -1, 1, -1.
    for (int k = 1; k <= columnCount; ++k) bossCells.emplace_back(k / 2, k % 2 == 1 ? 1 : -1, width, columnCount);
}

void BossLaneGenerator::GenerateLanes(float percent, BlockColor color, const Vec3& position,
                                      const GenerationData& data) {
    Random& random = Random::Shared();
    const int columns = EnvironmentGenerator::GetColumnCount(false);
    // At 0.55 of the spline, 0.45 is still ahead, which gives room for 4 rows. The minimum wins
    // over a smaller room.
    const int room = std::min(static_cast<int>((1 - percent) / kSplineShare), data.maxRowCount);
    const int rows = random.Range(kMinRowCount, std::max(kMinRowCount, room) + 1);
    // The upper bound of Range is exclusive, hence the + 1.
    const int lanes = random.Range(std::min(data.minColumnCount, columns), columns + 1);

    std::vector colors{BlockColor::Color1, BlockColor::Color2, BlockColor::Color3, BlockColor::Color4};
    std::vector<BossCell> cells;
    FillBossCells(cells, EnvironmentGenerator::GetTileWidth(columns), columns);

    const float start = Object().InverseTransformPoint(position).z;
    for (int lane = 0; lane < lanes; ++lane) {
        const auto cell = cells.begin() + random.Range(0, static_cast<int>(cells.size()));
        const BlockColor laneColor = lane == 0 ? color : Extensions::Random(colors);
        for (int row = 0; row < rows; ++row) {
            const auto along = static_cast<float>(m_Spline->Travel(start + kRowDistance * static_cast<float>(row)));
            GenerateTile(along, laneColor, cell->XOffset, position, lane == 0, kRowDelay * static_cast<float>(row));
        }
        cells.erase(cell);
        // Column and colour are both taken out once used, so no two lanes share either. The four
        // colours serve four lanes.
        std::erase(colors, laneColor);
    }
}

void BossLaneGenerator::GenerateTile(float percent, BlockColor color, float xOffset, const Vec3& startPos,
                                     bool isColorTile, float delay) {
    // Rows that would lie beyond the end of the spline are held at its end.
    const SplineResult place = m_Spline->GetEvaluatedResult(std::min(percent, 1.0f));
    ColorBlock& tile = EnvironmentGenerator::Instance().CreateNoLaneTiles(ColorBlockHeight::Default, color);
    SceneObject& object = tile.Object();
    object.SetParent(&Object());
    // Set after the parent, as a world position. The tile starts at the boss with no size, and the
    // animation takes it to a place given in the platform's own space.
    object.SetPosition(startPos);
    object.SetRotation(place.rotation);
    object.SetLocalScale({});
    tile.ProcessBossAnimation(Object().InverseTransformPoint(place.position) + Vec3(xOffset, kTileLift, 0), delay);
    tile.SetPlatform(&Object());

    m_ColorBlocks.emplace_back(tile);
    if (isColorTile) EventOnColorTileGenerated.Raise(ColorBlockHeight::Default);
}

void BossLaneGenerator::RemoveStacks() {
    // The list is emptied before the tiles go back, so a second call cannot return them again.
    for (const ColorBlock* tile : std::exchange(m_ColorBlocks, {})) {
        // One that was knocked off the stack may since have been thrown onto another platform.
        if (tile && !tile->IsStackPiece() && tile->GetPlatform() == &Object()) {
            ObjectPool::Instance().ReturnItemToPool(&tile->Object());
        }
    }
}

}  // namespace hh
