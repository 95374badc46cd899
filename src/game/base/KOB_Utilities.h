#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace hh {

class Canvas;

struct RandomValueChance {
    int id = 0;
    int chance = 0;  // percent
};

struct KOB_Point {
    float x = 0;
    float y = 0;
};

namespace Extensions {

/// One draw from the shared generator. Throws for an empty list, like the other picks.
template <class List>
auto& Random(List& list) {
    if (std::empty(list)) throw std::out_of_range("Random pick from an empty list");
    return list[static_cast<std::size_t>(hh::Random::Shared().Range(0, static_cast<int>(std::size(list))))];
}

}  // namespace Extensions

namespace KOB_Utilities {

// Curves.

/// The line through (x1, y1) and (x2, y2) at x. `limitMax` stops it at y2; nothing stops it at the other end.
float GetLinearlyInterpolatedYForX(float x, float x1, float y1, float x2, float y2, bool limitMax);
float GetLinearlyInterpolatedYForXPercentageBased(float x, float x1, float y1);
float GetCompoundedValueFor(float value, float count, float step);
// From b, by c, over the duration d, at the time t.
float GetEaseInQuad(float b, float c, float d, float t);
float GetEaseInOutQuad(float t, float b, float c, float d);
float GetEaseInSine(float b, float c, float d, float t);
float GetEaseInCubic(float b, float c, float d, float t);
/// Logs the roots.
void SolveQuadratic(double a, double b, double c);

// Chance. All but the shuffle draw from the shared generator.

/// One draw, or none for a chance of 0.
bool GetChance(int chance);
/// One draw over 100 slots. Slots that the chances leave over go to the last entry that has any.
int GetIdOfValueChances(const std::vector<RandomValueChance>& values);
/// Distinct numbers from min to max inclusive; none if there are too few.
std::vector<int> GetXRandomNumbers(int minRange, int maxRange, int numberCount);

/// In place, by the clock-seeded generator.
template <class T>
std::vector<T>& ShuffleList(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
        std::iter_swap(list.begin() + Random::ClockSeeded().Range(0, n), list.begin() + n - 1);
    }
    return list;
}

/// Shuffles `values` on the way.
template <class T>
T GetRandomListValueExlcuding(std::vector<T>& values, const std::vector<T>& exclusions) {
    std::vector<T> kept = ShuffleList(values);
    std::erase_if(kept, [&](const T& value) { return std::ranges::find(exclusions, value) != exclusions.end(); });
    return Extensions::Random(kept);
}

/// `maxRange` picks, each swapped to the back of the pool; none if the pool is smaller than that.
template <class T>
std::optional<std::vector<T>> GetRandomUniqueValues(int minRange, int maxRange, std::vector<T>& valuesPool) {
    const int count = static_cast<int>(valuesPool.size());
    if (count < maxRange) return std::nullopt;
    std::vector<T> picks;
    for (int i = 0; i < maxRange; ++i) {
        T& pick = valuesPool.at(static_cast<std::size_t>(Random::Shared().Range(minRange, count - i)));
        picks.push_back(pick);
        std::swap(pick, valuesPool[static_cast<std::size_t>(count - i - 1)]);
    }
    return picks;
}

// Space.

/// 1 if `targetDir` is to the right of `fwd`, -1 if to the left, else 0.
float GetLeftOrRight(const Vec3& fwd, const Vec3& targetDir, const Vec3& up);
Vec3 LerpWithoutClamp(const Vec3& a, const Vec3& b, float t);
std::vector<KOB_Point> GetPointsOnACircle(int numberOfPoints, float radius);
/// How far a level throw at the speed `force` gets from that height.
float CalculateBallisticTrajectoryDistance(float height, float force);
float CalculateBallisticTrajectoryHeightAtT(float time, float force, float height);
void LookAt2D(SceneObject& obj, const SceneObject& target, float inTime, Action completeCallback);
void LookAt2DImmediate(SceneObject& obj, const SceneObject& target);
void LookAt2DImmediate(SceneObject& obj, const Vec3& target);

// Objects and the screen.

/// On the object or an ancestor. A top-level object gives none, even if it carries one.
template <class T>
T* GetComponentForTypeInParent(const SceneObject& obj) {
    return obj.Parent() ? obj.GetInParent<T>() : nullptr;
}
Canvas* GetParentCanvas(const SceneObject& obj);
/// In pixels: of a UI element through its canvas, of anything else through the main camera.
Vec2 GetScreenPosForObject(const SceneObject& target, const Canvas* parentCanvas = nullptr);
Vec2 GetScaledScreenPos(const Vec2& pos, const Vec2& referenceResolution);
/// At the parent's anchor, at scale 1.
void SetParentForUIElement(SceneObject& parent, SceneObject& uielement);
std::optional<Sprite> GetSpriteFromTexutre2D(const TexturePtr& tex);
TexturePtr GetTexture2DFromSprite(const Sprite& sprite);

// Colours and text.

/// Throws for text that is no colour.
Color hexToColor(std::string hex);
std::string colorToHex(const Color& color);
Color GetComplementaryColor(const Color& color);
/// 999, 1.5K, 123.5K, 2.5M.
std::string FormatNumber(std::int64_t num);
/// Minutes, seconds and milliseconds: "01:05:250".
std::string GetSecondsInTimeFormat(double seconds);
std::vector<std::uint8_t> ConvertToBytesUTF8(std::string_view text);
std::string ConvertToStringUTF8(const std::vector<std::uint8_t>& bytes);
std::string ConvertToStringBase64(const std::vector<std::uint8_t>& bytes);
/// Throws `std::invalid_argument` for text that is not Base64.
std::vector<std::uint8_t> ConvertToBytesBase64(std::string_view text);

}  // namespace KOB_Utilities
}  // namespace hh
