/*
 * Emits, moves and ages particles. `UpdateAll` steps the enabled systems by game time; each step
 * moves the living particles before `RunEmitter` adds new ones, so a new particle is first seen
 * where it was launched. `StartCycle` readies a cycle, `RunEmitter` turns time into whole
 * particles, and `Emit` fills them in from `PickLaunch` and the settings. The draws come from the
 * system's own generator, so changing their order changes what a seed yields.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/AppScoped.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

/// Where a particle starts and which way it leaves, in the emitter's space.
struct Launch {
    Vec3 position;
    Vec3 direction = kForward;
};

Launch PickLaunch(const ParticleSettings& settings, Random& random) {
    const float turn = random.RangeF(0, 2 * kPi);
    const Vec3 outwards(std::cos(turn), std::sin(turn), 0);
    switch (settings.emitter) {
        case ParticleSettings::Emitter::Cone: {
            // The square root spreads the starts evenly over the disc instead of crowding its
            // middle. A draw of 0.25 gives half the radius and, for a cone of 25 degrees, a tilt
            // of 12.5.
            const float offCenter = std::sqrt(random.Value());
            const float tilt = glm::radians(settings.coneAngle) * offCenter;
            return {outwards * settings.radius * offCenter, outwards * std::sin(tilt) + kForward * std::cos(tilt)};
        }
        case ParticleSettings::Emitter::Sphere: {
            // Slices of equal height have equal area on a sphere, so an even draw of `z` favours
            // no direction.
            const float z = random.RangeF(-1, 1);
            const Vec3 direction = outwards * std::sqrt(std::max(1 - z * z, 0.0f)) + kForward * z;
            return {direction * settings.radius, direction};
        }
        case ParticleSettings::Emitter::Box:
            return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.boxSize};
        case ParticleSettings::Emitter::Ring:
            return {outwards * settings.radius, outwards};
    }
    return {};
}

/// So that no two effects look alike, and yet a run repeats.
std::uint64_t NextSeed() {
    static AppScoped<std::uint64_t> seed;
    return ++*seed;
}

}  // namespace

EnabledList<ParticleSystem>& ParticleSystem::Enabled() {
    static AppScoped<EnabledList<ParticleSystem>> systems;
    return *systems;
}

void ParticleSystem::UpdateAll() {
    const float seconds = Time::Delta();
    // While game time stands still the step is 0: nothing moves, but a burst that is due still
    // appears.
    Enabled().ForEach([seconds](ParticleSystem& system) { system.Simulate(seconds); });
}

void ParticleSystem::OnEnable() {
    Enabled().Add(*this, m_Slot);
    if (settings.playOnEnable) StartCycle();
}

void ParticleSystem::OnDisable() {
    Enabled().Remove(m_Slot);
    m_Emitting = false;
    m_Particles.clear();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
        // A system that does not loop starts over even in the middle of its cycle, and keeps the
        // particles it has.
        if (!system->m_Emitting || !system->settings.looping) system->StartCycle();
    }
}

void ParticleSystem::Stop() {
    // A burst that is still waiting is not emitted either, since `RunEmitter` runs only while
    // emitting.
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->m_Emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->m_Particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(Object().GetAllInChildren<ParticleSystem>(), [](const ParticleSystem* system) {
        return system->m_Emitting || !system->m_Particles.empty();
    });
}

void ParticleSystem::StartCycle() {
    // Each start takes a new seed; the later rounds of a loop go on with the same sequence.
    m_Random.Seed(NextSeed());
    m_CycleTime = 0;
    m_EmissionDebt = 0;
    m_BurstDue = true;
    m_Emitting = true;
}

void ParticleSystem::Simulate(float seconds) {
    if (!m_Particles.empty()) {
        // The exponential makes the kept share independent of the frame rate: two steps of 0.05 s
        // keep as much as one of 0.1 s.
        const float keptSpeed = std::exp(-settings.drag * seconds);
        for (Particle& particle : m_Particles) {
            particle.velocity = (particle.velocity + settings.acceleration * seconds) * keptSpeed;
            particle.position += particle.velocity * seconds;
            particle.angle += particle.spin * seconds;
            particle.age += seconds;
        }
        // The dead go before anything is emitted, so that their places count as free under
        // `maxParticles`.
        std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    }
    if (m_Emitting) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
    if (std::exchange(m_BurstDue, false)) Emit(settings.burst);

    // Without looping, only the time left in the cycle emits: with 0.02 s to go, a step of 0.1 s
    // counts as 0.02.
    const float emitting = settings.looping ? seconds : std::min(seconds, settings.duration - m_CycleTime);
    // Fractions are carried over, or low rates would never emit. A rate of 30 over 0.05 s owes
    // 1.5: one particle now, and 0.5 kept for the next step.
    m_EmissionDebt += settings.rate * emitting;
    const float due = std::floor(m_EmissionDebt);
    m_EmissionDebt -= due;
    Emit(static_cast<int>(due));

    m_CycleTime += seconds;
    if (m_CycleTime < settings.duration) return;
    // The overshoot is kept so that loops do not drift: a cycle of 1 s that ends at 1.04 begins
    // the next at 0.04. Looping also makes the next burst due, while otherwise emission ends here.
    m_CycleTime -= settings.duration;
    m_Emitting = m_BurstDue = settings.looping;
}

void ParticleSystem::Emit(int count) {
    // A full system leaves a count of 0 or less, and the loop then does nothing.
    count = std::min(count, settings.maxParticles - static_cast<int>(m_Particles.size()));
    for (int i = 0; i < count; ++i) {
        Launch launch = PickLaunch(settings, m_Random);
        // The object's pose is applied once, at launch, so later moves of the object leave these
        // particles alone. Otherwise they stay in the object's space.
        if (settings.worldSpace) {
            launch = {Object().TransformPoint(launch.position), Object().Rotation() * launch.direction};
        }
        Color color = settings.startColor;
        if (!settings.palette.empty()) {
            color = color * settings.palette[m_Random.Range(0, static_cast<int>(settings.palette.size()))];
        }
        // The least lifetime of 0.001 keeps `SizeOf` and `ColorOf` from dividing by zero.
        m_Particles.push_back({.position = launch.position,
                               .velocity = launch.direction * Draw(settings.speed),
                               .color = color,
                               .size = Draw(settings.size),
                               .angle = m_Random.RangeF(0, 360),
                               .spin = Draw(settings.spin),
                               .lifetime = std::max(Draw(settings.lifetime), 0.001f)});
    }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * settings.sizeOverLife.Evaluate(particle.age / particle.lifetime);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.color.WithAlpha(particle.color.a *
                                    settings.alphaOverLife.Evaluate(particle.age / particle.lifetime));
}

}  // namespace hh
