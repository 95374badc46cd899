/*
 * Free helper functions for number curves, random picks, 2D geometry, UI placement, colours and
 * text. They keep no state of their own, but the random picks advance the shared generator, the
 * ballistic ones read the physics gravity and the screen ones read the current camera or screen
 * size. Most return their result; the quadratic solver only logs it.
 */
#include "game/base/KOB_Utilities.h"

#include <numeric>

#include <openssl/evp.h>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace hh::KOB_Utilities {
namespace {

/// The turn about z that points an object's up axis at the target.
Vec3 FacingAngles(const SceneObject& obj, const Vec3& target) {
    const Vec3 direction = Normalized(target - obj.Position());
    // `atan2` measures from the x axis, while the up axis lies 90 degrees further on. A target
    // straight above gives 90 - 90 = 0, one to the right 0 - 90 = -90.
    return {0, 0, glm::degrees(std::atan2(direction.y, direction.x)) - 90};
}

/// Up to that many decimals, with halves rounded up.
std::string Abbreviated(std::int64_t num, double unit, int decimals, char suffix) {
    // Rounds in steps of the last decimal: 1,234,567 in millions with 2 decimals is 123.4567
    // steps, rounded to 123, so "1.23M". Trailing zeros are not printed.
    const double steps = std::pow(10.0, decimals);
    return fmt::format("{}{}", std::round(static_cast<double>(num) / (unit / steps)) / steps, suffix);
}

}  // namespace

float GetLinearlyInterpolatedYForX(float x, float x1, float y1, float x2, float y2, bool limitMax) {
    // x1 and x2 must differ. From (10, 100) to (20, 200), x = 15 gives 5 * 10 + 100 = 150.
    const float y = (x - x1) * ((y2 - y1) / (x2 - x1)) + y1;
    if (!limitMax) return y;
    // On a falling line y2 is the lowest value, so the stop has to be a `max`.
    return y2 > y1 ? std::min(y, y2) : std::max(y, y2);
}

float GetLinearlyInterpolatedYForXPercentageBased(float x, float x1, float y1) {
    // Both points lie on one line through the origin, so y stays in proportion to x: for x1 = 10
    // and y1 = 4, x = 25 gives 15 * 0.4 + 4 = 10. x1 must not be 0.
    return GetLinearlyInterpolatedYForX(x, x1, y1, 1.5f * x1, 1.5f * y1, false);
}

float GetCompoundedValueFor(float value, float count, float step) {
    // Each round grows the already grown value: 100 with a step of 0.1 and a count of 2 goes to
    // 110, then 121. A fractional count rounds up, so 2.5 makes three rounds.
    for (int i = 0; static_cast<float>(i) < count; ++i) value += value * step;
    Log::Info("Compounded value: {}", value);
    return value;
}

float GetEaseInQuad(float b, float c, float d, float t) { return c * (t / d) * (t / d) + b; }

// Takes t first, unlike the other easings, and the compiler cannot catch a mix-up because all four
// are floats.
float GetEaseInOutQuad(float t, float b, float c, float d) {
    // Now counted in half durations: below 1 the curve speeds up, after that a mirrored parabola
    // slows it down. With b = 0, c = 10, d = 2, a time of 1.5 gives 8.75.
    t /= d / 2;
    return t < 1 ? c / 2 * t * t + b : -c / 2 * ((t - 1) * (t - 3) - 1) + b;
}

// The cosine falls from 1 to 0 over a quarter turn, so the result rises from b to b + c.
float GetEaseInSine(float b, float c, float d, float t) { return -c * std::cos(t / d * kPi / 2) + c + b; }

float GetEaseInCubic(float b, float c, float d, float t) { return c * (t / d) * (t / d) * (t / d) + b; }

void SolveQuadratic(double a, double b, double c) {
    const double discriminant = b * b - 4 * a * c;
    // a must not be 0. For 1, -3, 2 the discriminant is 1, the spread 0.5 and the middle 1.5,
    // which gives the roots 2 and 1.
    const double spread = std::sqrt(std::abs(discriminant)) / (2 * a);
    const double middle = -b / (2 * a);
    if (discriminant > 0) {
        Log::Info("Two Real Solutions: {},{}", middle + spread, middle - spread);
    } else if (discriminant < 0) {
        Log::Info("Two Imaginary Solutions{}", spread);
    } else {
        Log::Info("One Real Solution: {}", middle);
    }
}

// Compares in tenths of a percent. 100 becomes 1000, the highest draw, and so always succeeds; 0
// needs its own test because a draw of 0 would pass. The 64-bit product cannot overflow.
bool GetChance(int chance) { return chance != 0 && std::int64_t{10} * chance >= Random::Shared().Range(0, 1001); }

int GetIdOfValueChances(const std::vector<RandomValueChance>& values) {
    // With chances of 20 and 30, a draw of 35 passes the first entry, leaves 15 and stops at the
    // second. A draw of 80 runs off the end and keeps the second, the last one seen.
    int slot = Random::Shared().Range(0, 100);
    const RandomValueChance* picked = nullptr;
    for (const RandomValueChance& value : values) {
        if (value.chance <= 0) continue;
        picked = &value;
        if (slot < value.chance) break;
        slot -= value.chance;
    }
    if (picked) return picked->id;
    Log::Error("Weighted pick from a list in which nothing has a chance");
    return values.empty() ? 0 : values.front().id;
}

std::vector<int> GetXRandomNumbers(int minRange, int maxRange, int numberCount) {
    // In 64 bits, since the width of a full int range does not fit an int. 5 to 8 gives 4.
    const std::int64_t available = std::int64_t{maxRange} - minRange + 1;
    if (available < numberCount || numberCount <= 0) return {};
    std::vector<int> remaining(static_cast<std::size_t>(available));
    std::iota(remaining.begin(), remaining.end(), minRange);
    std::vector<int> picks;
    while (std::ssize(picks) < numberCount) {
        picks.push_back(Extensions::Random(remaining));
        // Taking the pick out keeps the results distinct. The whole range is held in memory, so
        // this suits small ranges.
        std::erase(remaining, picks.back());
    }
    return picks;
}

float GetLeftOrRight(const Vec3& fwd, const Vec3& targetDir, const Vec3& up) {
    // With `fwd` along z and up along y, a target along x gives a cross product along y, hence 1.
    return glm::sign(glm::dot(glm::cross(fwd, targetDir), up));
}

Vec3 LerpWithoutClamp(const Vec3& a, const Vec3& b, float t) { return LerpUnclamped(a, b, t); }

std::vector<KOB_Point> GetPointsOnACircle(int numberOfPoints, float radius) {
    std::vector<KOB_Point> points;
    for (int i = 0; i < numberOfPoints; ++i) {
        // Starts at (radius, 0) and turns towards +y: four points start at angles 0, 90, 180 and
        // 270 degrees. A count of 0 or less never gets to the division.
        const float angle = 2 * kPi / static_cast<float>(numberOfPoints) * static_cast<float>(i);
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

float CalculateBallisticTrajectoryDistance(float height, float force) {
    const float gravity = Physics::Gravity().y;
    // Speed times the fall time; gravity must point down. With gravity -10, height 5 and force 3,
    // the fall lasts 1 second and the distance is 3.
    return force / -gravity * std::sqrt(-2 * gravity * height);
}

float CalculateBallisticTrajectoryHeightAtT(float time, float /*force*/, float height) {
    // A level throw falls like a dropped object, so the speed does not matter here.
    return 0.5f * Physics::Gravity().y * time * time + height;
}

void LookAt2D(SceneObject& obj, const SceneObject& target, float inTime, Action completeCallback) {
    Tween::Rotate(obj, FromEuler(FacingAngles(obj, target.Position())), inTime).OnComplete(std::move(completeCallback));
}

void LookAt2DImmediate(SceneObject& obj, const SceneObject& target) {
    obj.SetEulerAngles(FacingAngles(obj, target.Position()));
}

void LookAt2DImmediate(SceneObject& obj, const Vec3& target) { obj.SetLocalEulerAngles(FacingAngles(obj, target)); }

Canvas* GetParentCanvas(const SceneObject& obj) { return GetComponentForTypeInParent<Canvas>(obj); }

Vec2 GetScreenPosForObject(const SceneObject& target, const Canvas* parentCanvas) {
    // A canvas passed in spares the search through the parents, and lets a top-level UI element
    // count as one.
    if (parentCanvas || GetParentCanvas(target)) return target.Require<UIRect>().ScreenPosition();
    return Ref<Camera>(Camera::Main())->WorldToScreen(target.Position());
}

Vec2 GetScaledScreenPos(const Vec2& pos, const Vec2& referenceResolution) {
    const Vec2 screen = Input::ScreenSize();
    // Goes from screen pixels to reference units: (540, 960) on a 1080x1920 screen becomes (360,
    // 640) for a 720x1280 reference.
    return referenceResolution.x == screen.x ? pos : pos * referenceResolution / screen;
}

void SetParentForUIElement(SceneObject& parent, SceneObject& uielement) {
    uielement.SetParent(&parent, SceneObject::Keep::LocalPose);
    // Position and scale are reset, but not the local rotation.
    uielement.SetLocalPosition({});
    uielement.SetLocalScale(Vec3(1));
}

std::optional<Sprite> GetSpriteFromTexutre2D(const TexturePtr& tex) {
    if (!tex) return std::nullopt;
    return Sprite{.texture = tex};
}

TexturePtr GetTexture2DFromSprite(const Sprite& sprite) {
    // A sprite as wide as its texture shares that texture instead of getting a copy.
    if (!sprite.texture || sprite.uv.Size().x == 1) return sprite.texture;
    const Bitmap& whole = sprite.texture->Pixels();
    const auto toPixels = [&](const Vec2& uv) {
        return Int2(glm::round(glm::clamp(uv, 0.0f, 1.0f) * Vec2(whole.size)));
    };
    // v runs upwards but the bitmap's rows run downwards, so the top edge comes from `max.y`: v
    // from 0.75 to 1 in 64 rows is rows 0 to 16.
    const Int2 from = toPixels({sprite.uv.min.x, 1 - sprite.uv.max.y});
    // The `max` keeps an inverted area from giving a negative size.
    const Int2 to = glm::max(from, toPixels({sprite.uv.max.x, 1 - sprite.uv.min.y}));
    Bitmap part{to - from};
    for (std::ptrdiff_t y = from.y; y < to.y; ++y) {
        const auto row = whole.pixels.begin() + y * whole.size.x * 4;
        part.pixels.insert(part.pixels.end(), row + std::ptrdiff_t{from.x} * 4, row + std::ptrdiff_t{to.x} * 4);
    }
    return std::make_shared<Texture>(std::move(part));
}

Color hexToColor(std::string hex) {
    for (auto at = hex.find("0x"); at != std::string::npos; at = hex.find("0x", at)) hex.erase(at, 2);
    std::erase(hex, '#');
    // Eight digits are parsed whole; anything longer than six otherwise loses its tail.
    const auto color = Color::Parse(hex.size() == 8 ? hex : hex.substr(0, 6));
    if (!color) throw std::invalid_argument("Not a colour: " + hex);
    return *color;
}

std::string colorToHex(const Color& color) {
    // Clamping keeps each channel to two digits. (1, 0.2, 0) gives "FF3300"; alpha is dropped.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Color GetComplementaryColor(const Color& color) {
    const Hsv hsv = color.ToHsv();
    // Hue is a fraction of a turn, so adding half gives the opposite one. The sum may pass 1, as
    // 0.8 gives 1.3.
    return Color::FromHsv({hsv.h + 0.5f, hsv.s, hsv.v});
}

std::string FormatNumber(std::int64_t num) {
    if (num >= 1'000'000'000'000) return Abbreviated(num, 1e12, 2, 'T');
    if (num >= 1'000'000'000) return Abbreviated(num, 1e9, 2, 'B');
    if (num >= 1'000'000) return Abbreviated(num, 1e6, num >= 100'000'000 ? 1 : 2, 'M');
    if (num >= 1'000) return Abbreviated(num, 1e3, num >= 100'000 ? 1 : 2, 'K');
    std::string text = std::to_string(num);
    // Only negative numbers can still have four digits here. Stopping above 1 keeps a comma from
    // following the sign: "-123" stays, "-1234" becomes "-1,234".
    for (auto at = std::ssize(text) - 3; at > 1; at -= 3) text.insert(static_cast<std::size_t>(at), ",");
    return text;
}

std::string GetSecondsInTimeFormat(double seconds) {
    // Rounding before the split lets the carry through: 59.9996 seconds gives "01:00:000", not 60
    // in the seconds place.
    const auto milliseconds = SaturatingCast<std::int64_t>(std::round(seconds * 1000));
    return fmt::format("{:02}:{:02}:{:03}", milliseconds / 60'000 % 60, milliseconds / 1000 % 60, milliseconds % 1000);
}

std::vector<std::uint8_t> ConvertToBytesUTF8(std::string_view text) { return {text.begin(), text.end()}; }

std::string ConvertToStringUTF8(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

std::string ConvertToStringBase64(const std::vector<std::uint8_t>& bytes) {
    // Four letters for every three bytes begun, and one more for the terminating zero that OpenSSL
    // writes: 5 bytes need 9. The resize then drops that zero.
    std::vector<std::uint8_t> text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()))));
    return ConvertToStringUTF8(text);
}

std::vector<std::uint8_t> ConvertToBytesBase64(std::string_view text) {
    auto letters = ConvertToBytesUTF8(text);
    std::erase_if(letters, [](std::uint8_t letter) { return std::isspace(letter) != 0; });
    if (letters.empty()) return {};
    const auto padding = letters.end() - std::ranges::find(letters, '=');
    std::vector<std::uint8_t> bytes(letters.size());
    // OpenSSL decodes padding as zero bytes and counts them: "TQ==" gives 3, less 2 for the
    // padding, so one byte remains.
    const int size = EVP_DecodeBlock(bytes.data(), letters.data(), static_cast<int>(letters.size()));
    // `padding` counts from the first '=' to the end, so a stray '=' in the middle makes it too
    // long or leaves another letter last. A failed decode returns -1, which the size test catches.
    if (size < 3 || padding > 2 || (padding > 0 && letters.back() != '=')) throw std::invalid_argument("Not Base64");
    bytes.resize(static_cast<std::size_t>(size - padding));
    return bytes;
}

}  // namespace hh::KOB_Utilities
