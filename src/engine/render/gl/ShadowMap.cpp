#include "engine/render/gl/ShadowMap.h"

#include "engine/render/Camera.h"
#include "engine/render/gl/Program.h"

namespace hh::gl {
namespace {

constexpr int kSize = 1024;  // World.glsl knows it too
/// The covered radius grows in these steps, so that a changing field of view seldom changes the texels.
constexpr float kRadiusStep = 4;
/// How far beyond the view, towards the sun, things still cast into it.
constexpr float kCasterReach = 60;

}  // namespace

ShadowMap::ShadowMap() {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    SetSampling(m_Depth, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSize, kSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);

    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_Depth, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

SceneView::Shadows ShadowMap::Fit(const SceneView& view, float distance) {
    // The smallest sphere round the eye and the corners of the view at that distance.
    const Mat4& projection = view.projection;
    const float w = projection[2][3] * distance + projection[3][3];
    const float corner = glm::length(Vec2(w / projection[0][0], w / projection[1][1]));
    const float ahead = std::min((distance * distance + corner * corner) / (2 * distance), distance);
    const float radius = std::ceil(std::max(ahead, corner) / kRadiusStep) * kRadiusStep;
    const float texelSize = 2 * radius / kSize;

    const Mat4 sunView = glm::mat4_cast(glm::conjugate(LookRotation(-view.toSun, kForward + kRight * 0.4f)));
    const Vec3 center = sunView * Vec4(view.eye + view.Axis(2) * ahead, 1);
    const Vec2 snapped = glm::round(Vec2(center) / texelSize) * texelSize;
    const Mat4 sunProjection =
        Camera::Orthographic({snapped - radius, snapped + radius}, center.z - radius - kCasterReach, center.z + radius);
    return {sunProjection * sunView, texelSize, distance};
}

void ShadowMap::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, kSize, kSize);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace hh::gl
