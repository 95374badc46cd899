#pragma once

#include <functional>
#include <string>

#include "content/Library.h"
#include "content/WorldKit.h"
#include "engine/render/Camera.h"

/// What the areas of scenery share. Their colours are pale, so that the play colours stand out.
namespace hh::content::scenery {

inline constexpr float kSeaLevel = -12;
/// Scenery that stands still is laid out this far, which is beyond the longest level and its kick.
inline constexpr float kWorldLength = 7000;

inline constexpr Color kCream = Color::Hex(0xFFF8EC);
inline constexpr Color kSand = Color::Hex(0xFBEBC4);
inline constexpr Color kGrass = Color::Hex(0xB4E5A6);
inline constexpr Color kLeaf = Color::Hex(0x86D3A0);
inline constexpr Color kWood = Color::Hex(0xD2B196);
inline constexpr Color kStone = Color::Hex(0xD3D6E6);
inline constexpr Color kGlass = Color::Hex(0xA3C4E6);
inline constexpr Color kRose = Color::Hex(0xF9B4AE);
inline constexpr Color kPeach = Color::Hex(0xFDD5B1);
inline constexpr Color kButter = Color::Hex(0xFDEFB2);
inline constexpr Color kMint = Color::Hex(0xBFEEDC);
inline constexpr Color kPowder = Color::Hex(0xC2DFF8);
inline constexpr Color kLilac = Color::Hex(0xD9CBF6);

using Model = std::function<void(MeshBuilder&)>;

/// For painted meshes that stand down in the fog.
MaterialPtr LandMaterial();
/// The same, tinted by the zone.
MaterialPtr ZoningMaterial();

/// A child that shows the shared mesh of that name. It neither casts nor takes shadows, which only reach the road.
MeshRenderer& AddProp(SceneObject& parent, const std::string& name, const Model& model,
                      MaterialPtr material = LandMaterial(), const Vec3& position = {});
/// A pooled template that is one such prop.
void RegisterProp(Library& library, const std::string& name, Model model, MaterialPtr material = LandMaterial(),
                  const Vec3& position = {});
/// The same, for a building with upright walls: seen from beside or before it, it leaves out the walls and windows that
/// face away, which would all be culled.
void RegisterBuilding(Library& library, const std::string& name, Model model, MaterialPtr material = LandMaterial(),
                      const Vec3& position = {});

/// For each side of the model's bounds along x and z, and each corner between two of them, the model without the faces
/// that look straight away from an eye there. Only walls square to an axis are sure to: every other face is kept.
/// Regions that would leave nothing out stay empty.
std::shared_ptr<const FacingMeshes> SharedFacingMeshes(const std::string& name, const Model& model);

/// The mesh without the triangles whose face turns the way that `isHidden` names, and without the corners that only
/// they used.
MeshData WithoutFaces(const MeshData& mesh, const std::function<bool(const Vec3& normal)>& isHidden);

// Models, each standing on `base`.
void ModelTree(MeshBuilder& mesh, const Vec3& base, float height, const Color& crown);
/// Seen from far away, it keeps no trunk, which its cones all but hide, and they have fewer sides.
void ModelPine(MeshBuilder& mesh, const Vec3& base, float height, bool isFar = false);
void ModelPalm(MeshBuilder& mesh, const Vec3& base, float height, float yaw);
/// With a pitched roof, whose ridge runs along z.
void ModelHouse(MeshBuilder& mesh, const Vec3& base, const Vec3& size, const Color& walls, const Color& roof);
/// With a flat roof and rows of windows.
void ModelBlock(MeshBuilder& mesh, const Vec3& base, const Vec3& size, const Color& walls);
void ModelBalloon(MeshBuilder& mesh, const Color& stripes);

void AddSky(SceneObject& scene, Camera& camera);
void AddSea(SceneObject& scene, Camera& camera);
void AddCityFloor(SceneObject& scene, Camera& camera);
void RegisterClouds(Library& library);
void RegisterRoadsideArt(Library& library);
void RegisterGroundStrips(Library& library);

/// A child that keeps up with the camera along x and z.
SceneObject& AddCameraFollower(SceneObject& parent, std::string name, Camera& camera, const Vec3& position);

}  // namespace hh::content::scenery
