#pragma once

#include "engine/render/gl/GlObject.h"

namespace hh::gl {

/// A framebuffer with colour and depth.
class RenderTarget {
public:
    /// Makes it what is drawn to, at that size. Its contents are lost if the size or the sampling changes.
    void Bind(const Int2& size, bool multisampled);
    /// Gives its memory back until it is next bound.
    void Free();
    /// Copies the colour into another framebuffer, resolving the samples; those can only go to the origin.
    void CopyTo(GLuint framebuffer, const Int2& origin = {}) const;

    GLuint Name() const { return m_Framebuffer; }
    const Int2& Size() const { return m_Size; }

private:
    Framebuffer m_Framebuffer;
    Renderbuffer m_Color;
    Renderbuffer m_Depth;
    Int2 m_Size;
    bool m_Multisampled = false;
};

}  // namespace hh::gl
