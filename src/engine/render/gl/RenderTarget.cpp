/*
 * Allocates colour and depth storage when `Bind` meets a new size or sampling, and otherwise only
 * rebinds the framebuffer and sets the viewport.
 */
#include "engine/render/gl/RenderTarget.h"

namespace hh::gl {
namespace {

/// Every GL ES 3 device offers this many.
constexpr GLsizei kSamples = 4;

// Works on the framebuffer that is bound, so `Bind` binds its own first. Zero samples means
// ordinary storage.
void Attach(GLenum attachment, const Renderbuffer& buffer, GLenum format, const Int2& size, bool multisampled) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? kSamples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

void RenderTarget::Bind(const Int2& size, bool multisampled) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, size.x, size.y);
    if (size == m_Size && multisampled == m_Multisampled) return;
    m_Size = size;
    m_Multisampled = multisampled;
    Attach(GL_COLOR_ATTACHMENT0, m_Color, GL_RGBA8, size, multisampled);
    Attach(GL_DEPTH_ATTACHMENT, m_Depth, GL_DEPTH_COMPONENT24, size, multisampled);
}

void RenderTarget::Free() {
    if (m_Size == Int2()) return;
    // Storage of no size replaces the old, and `m_Size` becomes zero, so the next `Bind` with a
    // real size allocates again.
    Bind({}, false);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::CopyTo(GLuint framebuffer, const Int2& origin) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Both rectangles have the same size, so nothing is scaled.
    const Int2 end = origin + m_Size;
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace hh::gl
