/*
 * Finds a way along the road ahead by scoring a grid and searching it from the far end. Rows
 * follow the splines, columns lie across them, and offsets are measured from the spline to its
 * right. SampleRoad lays the rows, Survey adds what tiles, gates, hazards and pickups are worth,
 * and Solve picks one column for each row, which OffsetAt then reads. The order is fixed, because
 * each step builds on m_Rows as the one before left it.
 */
#include "playtest/Route.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/base/Tags.h"
#include "game/runner/ColorBlock.h"
#include "game/runner/PlayerController.h"
#include "game/runner/PowerUp.h"
#include "game/track/AlphabetPickup.h"
#include "game/track/ColorChanger.h"
#include "game/track/ISplinePlatform.h"
#include "game/track/Pickup.h"
#include "game/track/SplineFollowerHelper.h"
#include "game/track/SplineHelper.h"

namespace hh::playtest {
namespace {

constexpr float kSecondsAhead = 1.3f;
constexpr float kShortestSight = 45;
/// Columns that the character can cross in one row.
constexpr int kMaxStride = 2;

// What a row of the grid is worth.
constexpr float kDeadly = -200;
constexpr float kTooClose = -6;
constexpr float kShavesStack = -25;
constexpr float kWrongColor = -2.5f;
constexpr float kWrongGate = -12;
constexpr float kPerHeight = 5;
constexpr float kCoin = 0.2f;
constexpr float kPrize = 2;
// Settles ties without outweighing a gain: a stride of two columns costs 0.06, while a coin brings
// up to 0.2.
constexpr float kPerStride = -0.03f;
/// Makes a stride this much dearer for each row that it is put off.
constexpr float kHaste = 0.03f;

// Survey and ChooseGate both ask here, so that they weigh the same tiles.
const ColorBlock* LaneTileOf(const Collider& collider) {
    const auto* block =
        collider.Object().HasTag(Tags::kColorBlock) ? collider.Object().GetInParent<ColorBlock>() : nullptr;
    return block && block->CanCollect() && !block->IsStackPiece() && block->GetActiveColor() != BlockColor::Color5
               ? block
               : nullptr;
}

/// An obstacle's trigger only sets it off.
bool IsDeadly(const Collider& collider) {
    const SceneObject& object = collider.Object();
    return collider.IsTrigger() ? object.GetLayer() == Layers::kBridge : object.HasTag(GetTagFor(GameTags::Obstacle));
}

/// A side path leads back to its platform's main one.
const SplineHelper* SplineAfter(const SplineHelper& helper) {
    if (const ISplinePlatform* platform = helper.AttatchedPlatform()) return platform->GetNextSpline();
    const auto* platform = helper.Object().GetInParent<ISplinePlatform>();
    return platform ? platform->GetMainSpline() : nullptr;
}

}  // namespace

// The player must be on a spline, since Survey and Solve need at least one row.
Route::Route(const PlayerController& player, bool confused, std::optional<float> pendingOffset) {
    SampleRoad(player);
    Survey(player, confused);
    if (pendingOffset) {
        // Moves still waiting out the reaction time come first, so the search starts from where
        // the last of them leads.
        Solve(*pendingOffset, kHaste);
    } else {
        Solve(glm::dot(player.Object().Position() - m_Rows.front().sample.position, m_Rows.front().sample.right), 0);
    }
}

float Route::OffsetAt(float distance) const {
    // Rounded up, so any distance above 0 looks at least one row ahead. Past the end of the path,
    // the last row answers.
    return OffsetOf(m_Path[std::min(m_Path.size() - 1, static_cast<std::size_t>(std::ceil(distance / kRowLength)))]);
}

void Route::SampleRoad(const PlayerController& player) {
    const SplineHelper* helper = player.splineFollower->CurrentSpline();
    const float sight = std::max(kShortestSight, player.Speed() * kSecondsAhead);
    Vec3 probe = player.Object().Position();
    while (helper && static_cast<float>(m_Rows.size()) * kRowLength < sight) {
        const SplineSample sample = helper->spline->Project(probe);
        // The probe has reached this spline's end, so the same point is tried on the next one, and
        // no row is added here.
        if (sample.percent >= 1 && SplineAfter(*helper)) {
            helper = SplineAfter(*helper);
            continue;
        }
        m_Rows.push_back({sample});
        if (sample.percent >= 1) break;
        probe = sample.position + sample.forward * kRowLength;
    }
}

std::optional<Route::Patch> Route::Locate(const Collider& collider) const {
    // ChooseGate and Survey ask about the same colliders, so answers are kept, misses included.
    // They hold only as long as m_Rows does not change.
    const auto [known, isNew] = m_Located.try_emplace(&collider);
    if (isNew) known->second = LocateAnew(collider);
    return known->second;
}

std::optional<Route::Patch> Route::LocateAnew(const Collider& collider) const {
    const Bounds bounds = collider.WorldBounds();
    const Vec3 center = bounds.Center();
    // The first of the nearest rows, each measured once.
    const auto gapTo = [&](const Row& row) { return glm::length((center - row.sample.position) * Vec3(1, 0, 1)); };
    auto nearest = m_Rows.begin();
    float nearestGap = gapTo(*nearest);
    for (auto row = nearest + 1; row != m_Rows.end(); ++row) {
        if (const float gap = gapTo(*row); gap < nearestGap) {
            nearestGap = gap;
            nearest = row;
        }
    }
    const SplineSample& sample = nearest->sample;
    // With the road at height 10, a collider whose top is at 6.9 is left out, and one at 7 is
    // kept.
    if (bounds.max.y < sample.position.y - 3) return std::nullopt;

    Patch patch{{glm::dot(center - sample.position, sample.right),
                 glm::dot(center - sample.position, sample.forward) +
                     static_cast<float>(nearest - m_Rows.begin()) * kRowLength},
                Vec2(bounds.Size().x, bounds.Size().z) / 2.0f};
    // World bounds swell when a box is turned. One that is 10 across and 1 along a road running at
    // 45 degrees would measure about 7.8 both ways; projected onto the road's own axes it keeps
    // its 10 and 1.
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const glm::mat3 axes(collider.Object().WorldMatrix());
        patch.halfSize = Vec2(glm::dot(glm::abs(sample.right * axes), box->size),
                              glm::dot(glm::abs(sample.forward * axes), box->size)) /
                         2.0f;
    }
    return patch;
}

void Route::Survey(const PlayerController& player, bool confused) {
    Bounds area{m_Rows.front().sample.position, m_Rows.front().sample.position};
    for (const Row& row : m_Rows) area.Include(row.sample.position);
    const std::vector<Collider*> colliders = Physics::Nearby({area.min - Vec3(12, 3, 3), area.max + Vec3(12, 12, 3)});

    // A reach is a centre and a half size relative to the character: the body covers 2.2 across
    // and 4 along, centred half a unit ahead.
    const Patch body{{0, 0.5f}, {1.1f, 2}};
    const Patch wideBerth{body.center, body.halfSize + Vec2(1.2f, 1.5f)};
    const Patch scoop = Locate(player.MainPiecesColliderObj->Require<Collider>()).value_or(body);
    // Wanted things must be met well inside the scoop, while unwanted ones count at a brush. From
    // a half width of 2, the tip keeps 0.8 and the whole scoop takes 2.3.
    const Patch scoopTip{{0, scoop.center.y}, {std::max(0.0f, scoop.halfSize.x - 1.2f), 0.5f}};
    const Patch wholeScoop{{0, scoop.center.y}, scoop.halfSize + Vec2(0.3f, 0.5f)};
    const Patch stack{{0, scoop.center.y}, {2.6f, 2.5f}};
    const std::optional<Gate> gate = ChooseGate(colliders);

    for (const Collider* collider : colliders) {
        const SceneObject& object = collider->Object();
        const auto mark = [&](const Patch& reach, float worth) {
            if (const auto patch = Locate(*collider)) Mark(*patch, reach, worth);
        };
        if (const ColorBlock* tile = LaneTileOf(*collider)) {
            const auto patch = Locate(*collider);
            if (!patch) continue;
            // The gate will have changed the colour by then. With the gate at 20, a tile at 30 is
            // judged by the gate's colour and one at 10 by the present colour.
            const BlockColor carried =
                gate && patch->center.y > gate->patch.center.y ? gate->color : player.ActiveColor();
            // Normally a tile of another colour is the wrong one; confusion swaps the two.
            if ((tile->GetActiveColor() == carried) == confused) {
                Mark(*patch, wholeScoop, kWrongColor);
            } else {
                Mark(*patch, scoopTip, tile->GetPieceHeightValue() * kPerHeight);
            }
        } else if (IsDeadly(*collider)) {
            mark(body, kDeadly);
            // Adds to the mark above, so the zone of the body itself bears both costs.
            mark(wideBerth, kTooClose);
        } else if (object.HasTag(GetTagFor(GameTags::StackObstacle))) {
            mark(stack, kShavesStack);
        } else if (object.Get<Pickup>()) {
            mark(scoopTip, kCoin);
        } else if (object.Get<PowerUp>() || object.Get<AlphabetPickup>()) {
            mark(scoopTip, kPrize);
        }
    }
}

// Picks, from the nearest group of gates, the one with the most tiles of its colour beyond, and
// marks gates of other colours as places to avoid.
std::optional<Route::Gate> Route::ChooseGate(const std::vector<Collider*>& colliders) {
    std::vector<Gate> gates;
    for (const Collider* collider : colliders) {
        const auto* changer = collider->Object().Get<ColorChanger>();
        const auto patch = changer ? Locate(*collider) : std::nullopt;
        if (patch && patch->center.y > 0) gates.push_back({*patch, changer->GetChangeCol()});
    }
    if (gates.empty()) return std::nullopt;
    const float distance =
        std::ranges::min(gates, {}, [](const Gate& gate) { return gate.patch.center.y; }).patch.center.y;
    // Of gates at 20, 22 and 48, the first two stay to be chosen between.
    std::erase_if(gates, [&](const Gate& gate) { return gate.patch.center.y > distance + 5; });

    std::vector<std::pair<BlockColor, float>> tiles;  // their colours, and how far ahead they are
    for (const Collider* collider : colliders) {
        if (const ColorBlock* tile = LaneTileOf(*collider))
            tiles.emplace_back(tile->GetActiveColor(), Locate(*collider).value_or(Patch()).center.y);
    }
    std::vector<std::ptrdiff_t> tilesBehind;
    for (const Gate& gate : gates) {
        tilesBehind.push_back(std::ranges::count_if(
            tiles, [&](const auto& tile) { return tile.first == gate.color && tile.second > distance; }));
    }
    // tilesBehind has one count for each gate in the same order, so the index carries over. A tie
    // goes to the first.
    const Gate best = gates[std::ranges::max_element(tilesBehind) - tilesBehind.begin()];
    for (const Gate& gate : gates) {
        if (gate.color != best.color) Mark(gate.patch, {{}, {1, 2}}, kWrongGate);
    }
    return best;
}

void Route::Mark(const Patch& patch, const Patch& reach, float worth) {
    // Growing the thing by the reach lets the character count as a point. A thing at 20 with half
    // length 1, met by the body, scores in rows from 16.5 to 22.5.
    const Vec2 center = patch.center - reach.center;
    const Vec2 halfSize = patch.halfSize + reach.halfSize;
    for (std::size_t row = 0; row < m_Rows.size(); ++row) {
        if (std::abs(static_cast<float>(row) * kRowLength - center.y) > halfSize.y) continue;
        for (int column = 0; column < kColumns; ++column) {
            // A slight slope draws the path to the middle of a lane, and out of a hazard by the shorter way.
            const float across = std::abs(OffsetOf(column) - center.x) / halfSize.x;
            // A worth of -200 counts in full at the middle and as -180 at the rim.
            if (across <= 1) m_Rows[row].worth[column] += worth * (1 - 0.1f * across);
        }
    }
}

void Route::Solve(float startOffset, float haste) {
    // From the far end back: what the best path from each place onwards is worth, and where it goes next.
    std::array<float, kColumns> onward{};
    std::vector<std::array<int, kColumns>> next(m_Rows.size());
    for (std::size_t row = m_Rows.size(); row-- > 0;) {
        const float limit = std::max(0.0f, m_Rows[row].sample.size / 2 - SplineFollowerHelper::kEdgeMargin);
        // With a haste of 0.03, a stride at row 10 costs 1.3 times as much as at row 0, so equal
        // moves are made early.
        const float perStride = kPerStride * (1 + haste * static_cast<float>(row));
        std::array<float, kColumns> here{};
        for (int column = 0; column < kColumns; ++column) {
            here[column] = std::numeric_limits<float>::lowest();
            for (int to = std::max(0, column - kMaxStride); to <= std::min(kColumns - 1, column + kMaxStride); ++to) {
                // What is far off counts for less, since it may have changed by then.
                const float worth = onward[to] * 0.99f + perStride * static_cast<float>(std::abs(to - column));
                if (worth <= here[column]) continue;
                here[column] = worth;
                next[row][column] = to;
            }
            // Going beyond the limit costs 6 for each unit in each row but is not forbidden, so a
            // start out there still has a way back.
            here[column] += m_Rows[row].worth[column] + std::max(0.0f, std::abs(OffsetOf(column)) - limit) * kTooClose;
        }
        onward = here;
    }

    // Offset 0 starts in the middle column, and a start outside the grid in the column at its
    // edge.
    m_Path = {std::clamp(RoundToInt(startOffset / kColumnWidth) + kColumns / 2, 0, kColumns - 1)};
    // Follows the stored choices forwards, which gives the path one column for each row.
    for (std::size_t row = 0; row + 1 < m_Rows.size(); ++row) m_Path.push_back(next[row][m_Path.back()]);
}

}  // namespace hh::playtest
