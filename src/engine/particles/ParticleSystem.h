#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/EnabledList.h"

namespace hh {

struct FloatRange {
    float min = 0;
    float max = 0;
};

/// How a system emits, and how its particles move and look. Times are scaled seconds.
struct ParticleSettings {
    /// Particles leave along the object's forward axis, except from a sphere or a ring, where they leave outwards.
    enum class Emitter { Cone, Sphere, Box, Ring };
    /// `Streak` is stretched along its motion; `Confetti` is a square that tumbles.
    enum class Look { SoftDot, Disc, Square, Confetti, Star, Ring, Streak };

    float duration = 1;
    bool looping = false;
    bool playOnEnable = false;
    int burst = 0;   // at the start of each cycle
    float rate = 0;  // per second
    int maxParticles = 200;

    Emitter emitter = Emitter::Cone;
    float coneAngle = 25;
    float radius = 0.2f;  // a cone's base, a sphere, or a ring in the x-y plane
    Vec3 boxSize{1};
    /// Whether particles stay where they are as the object moves on.
    bool worldSpace = true;

    FloatRange lifetime{0.6f, 1};
    FloatRange speed{2, 5};
    FloatRange size{0.3f, 0.5f};
    FloatRange spin;  // degrees per second
    Vec3 acceleration;
    float drag = 0;  // the share of speed lost per second

    Look look = Look::SoftDot;
    float streakLength = 0.08f;  // seconds of travel
    bool additive = false;
    Color startColor;
    /// If there are any, each particle takes one of these, times `startColor`.
    std::vector<Color> palette;
    Curve sizeOverLife{{0, 1}, {1, 1}};
    Curve alphaOverLife{{0, 1}, {0.7f, 1}, {1, 0}};
};

/// Emits and moves particles while it is enabled. It has a generator of its own, so effects never disturb the rules.
/// Playing, stopping and clearing take in the systems on active descendants.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

    ParticleSettings settings;
    /// Off for a system that `UIParticles` draws.
    bool drawnInWorld = true;

    /// Starts a new cycle; a looping system that is already emitting just goes on.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop();
    void Clear();
    /// While it or a descendant emits or has particles.
    bool IsPlaying() const;
    /// Advances this system alone.
    void Simulate(float seconds);

    std::span<const Particle> Particles() const { return m_Particles; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    /// For the application.
    static void UpdateAll();
    static EnabledList<ParticleSystem>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartCycle();
    void RunEmitter(float seconds);
    void Emit(int count);
    float Draw(const FloatRange& range) { return m_Random.RangeF(range.min, range.max); }

    std::vector<Particle> m_Particles;
    Random m_Random;
    float m_CycleTime = 0;
    float m_EmissionDebt = 0;
    bool m_BurstDue = false;  // waits for the next step, since whoever plays an effect often places it afterwards
    bool m_Emitting = false;
    int m_Slot = -1;
};

}  // namespace hh
