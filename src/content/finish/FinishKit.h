#pragma once

#include "content/WorldKit.h"

/// What the templates at and beyond the finish line have in common.
namespace hh::content {

inline constexpr Color kFinishInk = Color::Hex(0x1B2238);
inline constexpr Color kFinishPale = Color::Hex(0xF1F5FF);
inline constexpr Color kFinishGold = Color::Hex(0xFFC93C);

/// Above the flight of the tallest stack.
inline constexpr float kPenHeight = 300;
/// Past this, a pixel spans a quarter of a metre or more, and the finish's round shapes are drawn with half their
/// segments: what that takes off their outlines is less than half a pixel.
inline constexpr float kFarFinish = 150;

/// An invisible wall that stops a kicked piece dead. `foot` is the middle of its underside, at the floor's level.
void AddDampingWall(SceneObject& parent, const Vec3& foot, const Vec2& footprint);
/// One along each edge of the road, between two values of z.
void AddSideWalls(SceneObject& parent, float from, float to);

/// Many-coloured and fluttering; the caller says how much and how fast.
ParticleSettings ConfettiSettings();

void BuildFinishPlatform(SceneObject& root);

enum class TileRun { Level, Climbing };
/// The solid floor and the side walls, under an object that is to be stretched to their length.
SceneObject& AddTileBase(SceneObject& root, TileRun run);
void BuildMultiplierTile(SceneObject& root, TileRun run);
void BuildEndZone(SceneObject& root, TileRun run);

/// The materials of the three tiers, and what their rubble touches.
void StyleWalls();
void BuildWall(SceneObject& root);

}  // namespace hh::content
