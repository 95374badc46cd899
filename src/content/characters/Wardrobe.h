#pragma once

#include <array>
#include <initializer_list>

#include "content/runner/CharacterRig.h"

/// The shapes and garments that the skins have in common.
namespace hh::content {

inline constexpr Color kFairSkin = Color::Hex(0xFFCFA3);
inline constexpr Color kTanSkin = Color::Hex(0xE5A673);
inline constexpr Color kBrownSkin = Color::Hex(0xB0764E);
inline constexpr Color kInk = Color::Hex(0x1C2138);
/// As dark as cloth can be and still show against the road.
inline constexpr Color kCharcoal = Color::Hex(0x626C96);
inline constexpr Color kLinen = Color::Hex(0xF7F9FF);
inline constexpr Color kIvory = Color::Hex(0xFFF1D2);
inline constexpr Color kLeather = Color::Hex(0xC98F56);
inline constexpr Color kChestnut = Color::Hex(0x7A4A2E);
inline constexpr Color kDenim = Color::Hex(0x6485BD);
inline constexpr Color kSilver = Color::Hex(0xD3DCEC);
inline constexpr Color kIron = Color::Hex(0x8D99B5);
inline constexpr Color kBrass = Color::Hex(0xFAD065);
inline constexpr Color kRose = Color::Hex(0xFF9FA8);

inline constexpr std::array kBothSides{-1.0f, 1.0f};
/// Turns that lay an upright solid along x and along z.
inline constexpr Vec3 kAlongX{0, 0, 90};
inline constexpr Vec3 kAlongZ{90, 0, 0};

/// Half an ellipsoid, standing on the current placement.
void ModelDome(MeshBuilder& mesh, float radius, float height);
void ModelRod(MeshBuilder& mesh, const Vec3& from, const Vec3& to, float fromRadius, float toRadius);
/// A round-ended tube that curves from `from` to `to`, drawn towards `bend`: a horn, a tail, a plume or a hose.
void ModelCurl(MeshBuilder& mesh, const Vec3& from, const Vec3& bend, const Vec3& to, float fromRadius, float toRadius);
/// Five-pointed, in x and y of the current placement.
void ModelStar(MeshBuilder& mesh, float radius, float depth);
/// The point of a level circle round the y axis, `degrees` clockwise from the front.
Vec3 Around(float degrees, float radius, float y);

/// One eye, on a face whose front is at `position`.
void AddEye(Outfit& outfit, const Vec3& position, float radius = 0.27f);
void AddEyes(Outfit& outfit, float z = 0.62f, float spacing = 0.66f, float radius = 0.27f);
/// An arc whose lowest point is `position`.
void AddSmile(Outfit& outfit, const Vec3& position, float halfWidth = 0.22f, const Color& color = kChestnut);
/// A person's head with ears, a nose and a smile, but no eyes. Hats sit on it from y = 0.95.
void AddHead(Outfit& outfit, const Color& skin);
void AddHair(Outfit& outfit, const Dye& dye);
void AddMoustache(Outfit& outfit, const Color& color);
/// Round the jaw, and tapering to `length` below the chin.
void AddBeard(Outfit& outfit, const Color& color, float length);

void AddTorso(Outfit& outfit, const Dye& top, const Dye& seat);
void AddBelt(Outfit& outfit, const Dye& strap, const Color& buckle = kBrass);
void AddDungarees(Outfit& outfit, const Dye& shirt, const Dye& cloth);
/// From the shoulders, streaming back clear of the legs.
void AddCape(Outfit& outfit, const Dye& cloth, const Dye& hem);
/// Round the neck, with two ends flying behind.
void AddScarf(Outfit& outfit, const Dye& dye, float length);
/// Two ends of cloth that fly back from a knot.
void ModelStreamers(MeshBuilder& mesh, const Vec3& knot, float length);
void AddArms(Outfit& outfit, const Dye& sleeve, const Dye& forearm, const Dye& hand);
void AddLegs(Outfit& outfit, const Dye& thigh, const Dye& shin);
void AddBoots(Outfit& outfit, const Dye& upper, const Dye& sole);

}  // namespace hh::content
