/*
 * Turns the world's texts and particles into quads in one shared buffer and draws them after a
 * single upload. `Draw` adds the glyphs first and the particles after them, so one number, the
 * count of glyphs, tells `DrawQuads` where to change program and texture. Quads are drawn in the
 * order they were added, which is why the texts, and then the particle systems, are sorted
 * farthest first before they are added.
 */
#include "engine/render/gl/EffectPass.h"

#include "engine/particles/ParticleSprites.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Font.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneObject.h"

namespace hh::gl {
namespace {

constexpr float kGlowReach = 0.08f;  // in ems

// Sorts by the depth of the object's position alone, so the glyphs of a text or the particles of a
// system are not sorted among themselves. Equal depths keep the list's order.
template <class T, class Filter>
std::vector<T*> FarthestFirst(EnabledList<T>& list, const SceneView& view, Filter wanted) {
    std::vector<T*> found;
    list.ForEach([&](T& item) {
        if (wanted(item)) found.push_back(&item);
    });
    std::ranges::stable_sort(found, std::greater(), [&](T* item) { return view.DepthOf(item->Object().Position()); });
    return found;
}

bool IsInSight(WorldText& text, const Frustum& sight) {
    if (text.text.empty() || text.color.a <= 0) return false;
    // A margin of one font size on each side leaves room for glow, outline and shadow: a layout of
    // 6 by 2 units at a font size of 2 is tested as 10 by 6.
    const Vec3 half(text.Layout().size * 0.5f + text.Layout().fontSize, 0);
    return sight.Sees(Bounds{-half, half}.Transformed(text.Object().WorldMatrix()));
}

/// The sides of a particle's quad, which faces the camera.
std::pair<Vec3, Vec3> SidesOf(const ParticleSystem::Particle& particle, const ParticleSettings& settings,
                              const Vec3& velocity, const Vec3& toEye, float size, const SceneView& view) {
    if (settings.look == ParticleSettings::Look::Streak) {
        const Vec3 across = Normalized(glm::cross(velocity, toEye));
        // No such side exists for a particle at rest or one flying straight at the eye, which
        // falls through to the plain quad below.
        if (across != Vec3()) return {across * size, velocity * settings.streakLength + Normalized(velocity) * size};
    }
    const float angle = glm::radians(particle.angle);
    const Vec3 right = (view.Axis(0) * std::cos(angle) + view.Axis(1) * std::sin(angle)) * size;
    const Vec3 up = glm::cross(view.Axis(2), right);
    if (settings.look != ParticleSettings::Look::Confetti) return {right, up};
    constexpr float kTumbleRate = 9;  // radians per second
    // Shortening `up` by a cosine makes the quad narrow to a line and turn over as it ages, once
    // in about 0.7 seconds (2 pi / 9).
    return {right, up * std::cos(angle + particle.age * kTumbleRate)};
}

}  // namespace

void EffectPass::Draw(const SceneView& view) {
    const Mat4 viewProjection = view.projection * view.view;
    const Frustum sight(viewProjection);
    m_Buffer.quads.clear();
    for (WorldText* text :
         FarthestFirst(WorldText::Enabled(), view, [&](WorldText& t) { return IsInSight(t, sight); })) {
        AddText(*text, view);
    }
    const std::size_t glyphs = m_Buffer.quads.size();
    const auto hasParticles = [](const ParticleSystem& s) { return s.drawnInWorld && !s.Particles().empty(); };
    for (const ParticleSystem* system : FarthestFirst(ParticleSystem::Enabled(), view, hasParticles)) {
        AddParticles(*system, view);
    }
    DrawQuads(view, glyphs);
}

void EffectPass::DrawEveryWay(const SceneView& view) {
    m_Buffer.quads.assign(2, {});
    DrawQuads(view, 1);
}

void EffectPass::DrawQuads(const SceneView& view, std::size_t glyphs) {
    const std::size_t particles = m_Buffer.quads.size() - glyphs;
    if (m_Buffer.quads.empty()) return;

    const Mat4 viewProjection = view.projection * view.view;
    m_Buffer.Upload();
    if (glyphs > 0) {
        m_Device.programs.UseQuad(QuadKind::Glyph).Set("uViewProjection", viewProjection);
        m_Device.BindGlyphAtlas();
        m_Buffer.Draw(0, glyphs);
    }
    if (particles > 0) {
        m_Device.programs.UseQuad(QuadKind::Picture).Set("uViewProjection", viewProjection);
        m_Device.BindTexture(*ParticleSprites::Sheet(), GL_CLAMP_TO_EDGE);
        m_Buffer.Draw(glyphs, particles);
    }
}

void EffectPass::AddText(WorldText& text, const SceneView& view) {
    const TextLayout& layout = text.Layout();
    const float opacity = text.color.a * view.ClearnessAt(text.Object().Position());
    const auto addLayer = [&](const Color& layerColor, bool takesMarkup, const Vec2& shift, const Vec4& detail) {
        if (layerColor.a <= 0) return;
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            const Color color = takesMarkup && glyph.colored ? glyph.color : layerColor;
            QuadBuffer::Quad& quad = m_Buffer.quads.emplace_back();
            for (std::size_t i = 0; i < quad.size(); ++i) {
                const Vec2 at = QuadBuffer::kCorners[i];
                // The shift is in ems: 0.05 at a font size of 2 units moves the layer by 0.1.
                const Vec2 local = glyph.rect.min + glyph.rect.Size() * at + shift * layout.fontSize;
                quad[i] = {text.Object().TransformPoint({local, 0}), glyph.uv.min + glyph.uv.Size() * at,
                           Premultiplied(color.WithAlpha(color.a * opacity)), detail};
            }
        }
    };
    const TextStyle& style = text.style;
    const Color backing = kWhite.WithAlpha(BackingFade(text.color.a));
    const Vec4 outline = GlyphDetail(style.outlineWidth, 0);
    // Later quads cover earlier ones, so the layers go from back to front: glow, shadow, outline,
    // face.
    addLayer(text.color.WithAlpha(style.glow), false, {}, GlyphDetail(kGlowReach, 2 * kGlowReach));
    addLayer(style.shadowColor * backing, false, style.shadowOffset, outline);
    if (style.outlineWidth > 0) addLayer(style.outlineColor * backing, false, {}, outline);
    // Alpha is 1 here because `opacity` already holds the text's own; a text at 0.5 would
    // otherwise show at 0.25.
    addLayer(text.color.WithAlpha(1), true, {}, GlyphDetail(0, 0));
}

void EffectPass::AddParticles(const ParticleSystem& system, const SceneView& view) {
    const ParticleSettings& settings = system.settings;
    const Mat4 toWorld = settings.worldSpace ? Mat4(1) : system.Object().WorldMatrix();
    // The length of the x axis stands for the whole scale, so sizes follow an object that is
    // scaled evenly.
    const float scale = glm::length(Vec3(toWorld[0]));
    const Rect uv = ParticleSprites::UvOf(settings.look);
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        // A w of 0 keeps the object's position out of the velocity.
        const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
        const auto [right, up] =
            SidesOf(particle, settings, velocity, view.eye - center, system.SizeOf(particle) * scale, view);
        Color color = Premultiplied(system.ColorOf(particle)) * view.ClearnessAt(center);
        // With premultiplied blending, an alpha of 0 adds the colour and dims nothing behind it,
        // so additive particles can share the draw with the others.
        if (settings.additive) color.a = 0;

        QuadBuffer::Quad& quad = m_Buffer.quads.emplace_back();
        for (std::size_t i = 0; i < quad.size(); ++i) {
            const Vec2 at = QuadBuffer::kCorners[i];
            quad[i] = {center + right * (at.x - 0.5f) + up * (at.y - 0.5f), uv.min + uv.Size() * at, color};
        }
    }
}

}  // namespace hh::gl
