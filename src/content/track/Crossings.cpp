#include "content/track/PlatformKit.h"
#include "content/track/TrackContent.h"
#include "game/track/DynamicBridgeTrigger.h"
#include "game/track/PathAnalytics.h"
#include "game/track/SplineSwitcher.h"

namespace hh::content {
namespace {

constexpr float kTriggerHeight = 6;
/// Wider than the road, for what the character must not miss.
constexpr float kAcrossTheRoad = kRoadWidth + 4;

/// A trigger over the road around `x`, between two z.
template <class T>
T& AddZone(SceneObject& parent, std::string name, float x, float width, float fromZ, float toZ) {
    SceneObject& zone = parent.AddChild(std::move(name), {x, kTriggerHeight / 2 - 1, (fromZ + toZ) / 2});
    AddTrigger(zone, {width, kTriggerHeight, toZ - fromZ});
    return zone.Add<T>();
}

/// Side paths run on for a little after this, so that the character has left them before they end.
void AddWayBack(SceneObject& parent, SplineHelper& main, float z) {
    AddZone<SplineSwitcher>(parent, "Rejoin", 0, kAcrossTheRoad, z, z + 4).TargetSpline = main;
}

/// The stretch of a side path between two z.
void DeckBetween(RoadModel& road, const SplineHelper& path, float fromZ, float toZ) {
    const auto& points = path.spline->LocalPoints();
    road.Deck(path, fromZ - points.front().position.z, path.GetWorldDistance() - (points.back().position.z - toZ));
}

// Forks. The paths run side by side, never one over the other, and the upper one is on the left, away from the camera.

constexpr float kForkLength = 116;
constexpr float kForkSplit = 22;
constexpr float kForkMerge = 102;

SplineHelper& AddForkPath(SceneObject& parent, SplinePathType type, float height) {
    constexpr float kWidth = kRoadWidth / 2 - kKerbWidth;
    const float side = type == SplinePathType::Upper ? -1 : 1;
    const float x = side * (kRoadWidth - kWidth) / 2;
    const Vec3 middle{x + side * 1.5f, height, (kForkSplit + kForkMerge) / 2};
    SplineHelper& path = AddPath(parent, side < 0 ? "UpperPath" : "LowerPath",
                                 {Waypoint({x, 0, kForkSplit - 10}, 2, kWidth), Waypoint({x, 0, kForkSplit}, 7, kWidth),
                                  Waypoint(middle, 20, kWidth), Waypoint({x, 0, kForkMerge}, 7, kWidth),
                                  Waypoint({x, 0, kForkLength}, 2, kWidth)});
    AddZone<SplineSwitcher>(parent, "Switch", side * kAcrossTheRoad / 4, kAcrossTheRoad / 2 - 2 * kChoiceMargin,
                            kForkSplit - 5, kForkSplit)
        .TargetSpline = path;
    auto& analytics = path.Object().Add<PathAnalytics>();
    analytics.m_Spline = path;
    analytics.m_pathType = type;
    return path;
}

struct Fork {
    SplineHelper& main;
    SceneObject& part;
    SplineHelper& upper;
    SplineHelper& lower;
};

Fork AddFork(SceneObject& root, float upperHeight, float lowerHeight) {
    SplineHelper& main = AddStraightPath(root, "MainSpline", kForkLength);
    SceneObject& part = AddPartUnlessBoss(root, kForkLength);
    const Fork fork{main, part, AddForkPath(part, SplinePathType::Upper, upperHeight),
                    AddForkPath(part, SplinePathType::Lower, lowerHeight)};
    AddWayBack(part, main, kForkMerge + 1);
    AddRoad(part, root.Name(), [&](RoadModel& road) {
        road.Deck(main, 0, kForkSplit);
        DeckBetween(road, fork.upper, kForkSplit, kForkMerge);
        DeckBetween(road, fork.lower, kForkSplit, kForkMerge);
        road.Deck(main, kForkMerge, kForkLength);
        for (const float side : {-1.0f, 1.0f}) road.Chevron({side * 4, 0, 8}, side * 15);
    });
    return fork;
}

/// Coins over the hill, or pieces on the flat.
SplineHelper& CoinHill(SceneObject& root) {
    const Fork fork = AddFork(root, 6, 0);
    constexpr int kCoins = 12;
    for (int i = 0; i < kCoins; ++i) {
        AddCoins(fork.part, fork.upper.GetEvaluatedResult(0.2 + 0.055 * i).position, 1);
    }
    AddOwnColorLane(fork.lower, 22).IgnorePadding = false;
    return fork.main;
}

/// A few big pieces and a gem over the hill, or many thin ones through the dip.
SplineHelper& HillAndDip(SceneObject& root) {
    const Fork fork = AddFork(root, 5, -3);
    auto& bigPieces = AddOwnColorLane(fork.upper, 4);
    bigPieces.ForcedTileHeight = ColorBlockHeight::Large;
    bigPieces.RowDistance = 16;
    bigPieces.IgnorePadding = false;
    AddGems(fork.part, fork.upper.GetEvaluatedResult(0.76).position, 1);
    AddOwnColorLane(fork.lower, 24).IgnorePadding = false;
    return fork.main;
}

// Narrow bridges. The approach is long enough to cross the whole road at top speed, and is where a revive starts.

constexpr float kBridgeLength = 100;
constexpr float kBridgeFrom = 36;
constexpr float kBridgeTo = 86;
constexpr float kBridgeWidth = 6;

PlatformLayout Bridge(float entryX, float exitX) {
    return [=](SceneObject& root) -> SplineHelper& {
        SplineHelper& main = AddStraightPath(root, "MainSpline", kBridgeLength);
        SceneObject& part = AddPartUnlessBoss(root, kBridgeLength);
        SplineHelper& bridge = AddPath(
            part, "BridgePath",
            {Waypoint({entryX, 0, kBridgeFrom - 14}, 2, kBridgeWidth),
             Waypoint({entryX, 0, kBridgeFrom}, 12, kBridgeWidth), Waypoint({exitX, 0, kBridgeTo}, 12, kBridgeWidth),
             Waypoint({exitX, 0, kBridgeLength}, 2, kBridgeWidth)});
        AddOwnColorLane(bridge, 20);

        // The scoop runs ahead of the body: it must not find this before the body has had its chance at the mouth.
        SceneObject& fall = part.AddChild("Fall", {0, 0, (kBridgeFrom + kBridgeTo) / 2});
        fall.SetLayer(Layers::kBridge);
        AddTrigger(fall, {kAcrossTheRoad, kTriggerHeight, kBridgeTo - kBridgeFrom - 12});
        auto& mouth =
            AddZone<BridgeSplineSwitcher>(part, "Mouth", entryX, kBridgeWidth, kBridgeFrom - 6, kBridgeFrom + 1);
        mouth.TargetSpline = bridge;
        mouth.m_BridgeFallGOs = {fall};
        AddWayBack(part, main, kBridgeTo + 1);

        AddRoad(part, root.Name(), [&](RoadModel& road) {
            road.Deck(main, 0, kBridgeFrom);
            DeckBetween(road, bridge, kBridgeFrom, kBridgeTo);
            road.Deck(main, kBridgeTo, kBridgeLength);
            for (const float z : {6.0f, 11.0f, 16.0f}) road.Chevron({entryX, 0, z});
            for (const float side : {-1.0f, 1.0f}) {
                const float inner = entryX + side * kBridgeWidth / 2;
                const float outer = side * kRoadWidth / 2;
                road.WarningBand({(inner + outer) / 2, 0, kBridgeFrom - 2}, {std::abs(outer - inner), 4});
            }
        });
        return main;
    };
}

// Gaps. A piece bridges 2.5, and a character that runs out is revived at 85 % of the length, so both the gaps and the
// trigger that ends the bridging lie before that.

struct Gap {
    float from;
    float to;
};

PlatformLayout Gaps(float length, int rows, std::vector<Gap> gaps) {
    return [=](SceneObject& root) -> SplineHelper& {
        using Trigger = DynamicBridgeTrigger;
        SplineHelper& main = AddStraightPath(root, "MainSpline", length);
        SceneObject& part = AddPartUnlessBoss(root, length);
        AddOwnColorLane(part, {0, 0, 14}, rows);
        AddZone<Trigger>(part, "BridgeEnter", 0, kAcrossTheRoad, gaps.front().from - 5, gaps.front().from - 2);
        AddZone<Trigger>(part, "BridgeExit", 0, kAcrossTheRoad, gaps.back().to + 2, gaps.back().to + 5).Type =
            Trigger::TriggerType::Exit;
        AddCoins(part, {0, 0, length - 7}, 2, 3);

        AddRoad(part, root.Name(), [&](RoadModel& road) {
            float from = 0;
            for (const Gap& gap : gaps) {
                road.Deck(main, from, gap.from);
                road.WarningBand({0, 0, gap.from - 1}, {kRoadWidth, 2});
                from = gap.to;
            }
            road.Deck(main, from, length);
            for (const float z : {4.0f, 9.0f}) road.Chevron({0, 0, z});
        });
        return main;
    };
}

}  // namespace

void RegisterCrossings(Library& library) {
    RegisterPlatform(library, "PlatformVerticality1", CoinHill);
    RegisterPlatform(library, "PlatformVerticality2", HillAndDip);
    RegisterPlatform(library, "PlatformBridge1", Bridge(0, 0));
    RegisterPlatform(library, "PlatformBridge2", Bridge(-4, 4));
    RegisterPlatform(library, "PlatformDynamicBridge1", Gaps(92, 12, {{54, 70}}));
    RegisterPlatform(library, "PlatformDynamicBridge2", Gaps(128, 15, {{63, 76}, {88, 101}}));
}

}  // namespace hh::content
