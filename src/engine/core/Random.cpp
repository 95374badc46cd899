/*
 * Steps a 64-bit counter, mixes it into 32 random bits and scales those to the wanted range.
 */
#include "engine/core/Random.h"

#include "engine/core/AppScoped.h"

namespace hh {
namespace {

// Both start from seed 0 on first use, until `Seed` is called.
AppScoped<Random> g_Shared;
AppScoped<Random> g_ClockSeeded;

}  // namespace

Random& Random::Shared() { return *g_Shared; }
Random& Random::ClockSeeded() { return *g_ClockSeeded; }

void Random::Seed(std::uint64_t seed) { m_State = seed; }

// SplitMix64, which gives unrelated sequences even for neighbouring seeds such as level numbers.
std::uint32_t Random::Next() {
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

int Random::Range(int min, int max) {
    // Drawn before the range check, so an empty range still advances the sequence.
    const std::uint64_t bits = Next();
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales without a division: the middle draw 0x80000000 over a span of 10 gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>(bits * span >> 32));
}

float Random::RangeF(float min, float max) { return min + (max - min) * Value(); }

// A float holds 24 bits exactly, so the top draw gives exactly 1.
float Random::Value() { return static_cast<float>(Next() >> 8) / 0xFFFFFF; }

Vec3 Random::InsideUnitSphere() {
    const float y = RangeF(-1, 1);
    const float angle = RangeF(0, 2 * kPi);
    const float ring = std::sqrt(1 - y * y);
    // The cube root spreads points evenly through the volume instead of crowding the centre.
    return Vec3(ring * std::cos(angle), y, ring * std::sin(angle)) * std::cbrt(Value());
}

}  // namespace hh
