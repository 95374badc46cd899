/*
 * Draws a particle system inside the UI, one or two shape quads for each particle. The look only
 * adjusts a quad's sizes and angle; `AddShape` then turns, places and submits it.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIPainter.h"

namespace hh {
namespace {

using Look = ParticleSettings::Look;

constexpr float kThin = 0.16f;  // a ring's rim and a star's arm, as a share of the particle's size

void AddShape(UIPainter& painter, UIQuad quad, const Vec2& center, float radians) {
    // The quad reaches past the shape to leave room for its soft edge and one more pixel.
    const Vec2 reach = quad.halfSize + quad.softness + painter.PixelSize();
    const Vec2 right(std::cos(radians), std::sin(radians));
    // The uv carries the distance from the center in the element's units, before the rotation.
    quad.uv = UIPainter::CornersOf({-reach, reach});
    for (std::size_t i = 0; i < quad.uv.size(); ++i) {
        quad.corners[i] = center + right * quad.uv[i].x + Vec2(-right.y, right.x) * quad.uv[i].y;
    }
    // Particles come with a radius of their full size, so this cut makes a disc of a square and
    // round ends on a bar.
    quad.cornerRadius = std::min({quad.cornerRadius, quad.halfSize.x, quad.halfSize.y});
    painter.Add(quad);
}

}  // namespace

void UIParticles::OnCreate() {
    m_System = Object().Require<ParticleSystem>();
    m_System->drawnInWorld = false;
    // Positions must be local, as `Paint` uses them as points of this element.
    m_System->settings.worldSpace = false;
}

void UIParticles::Paint(UIPainter& painter) const {
    if (!m_System) return;
    for (const ParticleSystem::Particle& particle : m_System->Particles()) {
        const float size = m_System->SizeOf(particle);
        const Vec2 center(particle.position);
        float angle = glm::radians(particle.angle);
        UIQuad quad{.kind = UIQuad::Kind::Shape, .halfSize = Vec2(size / 2), .cornerRadius = size};
        quad.colors.fill(m_System->ColorOf(particle) * color);

        switch (m_System->settings.look) {
            case Look::Disc:
                break;
            case Look::SoftDot:
                quad.halfSize /= 2;
                quad.softness = size / 2;
                break;
            case Look::Confetti:
                // The height shrinks to nothing and back as the particle turns, like a fluttering
                // piece of paper.
                quad.halfSize.y *= std::abs(std::cos(angle * 2));
                [[fallthrough]];
            case Look::Square:
                quad.cornerRadius = 0;
                break;
            case Look::Ring:
                quad.strokeWidth = size * kThin;
                break;
            case Look::Star:
                quad.halfSize.y = size * kThin;
                // One arm of the cross; the call after the switch adds the other.
                AddShape(painter, quad, center, angle + kPi / 2);
                break;
            case Look::Streak:
                // Half the streak goes to each side: size 4, speed 100 and length 0.1 give a
                // half-width of 7.
                quad.halfSize.x += glm::length(Vec2(particle.velocity)) * m_System->settings.streakLength / 2;
                angle = std::atan2(particle.velocity.y, particle.velocity.x);
                break;
        }
        AddShape(painter, quad, center, angle);
    }
}

}  // namespace hh
