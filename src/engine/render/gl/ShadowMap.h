#pragma once

#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/SceneView.h"

namespace hh::gl {

/// The depth of the world as the sun sees it. It stays bound to the shadow unit.
class ShadowMap {
public:
    ShadowMap();

    /// Covers the view as far as `distance`. It moves by whole texels, so that edges do not crawl as the camera moves.
    static SceneView::Shadows Fit(const SceneView& view, float distance);

    /// Clears it and makes it what is drawn to.
    void Bind();

private:
    Framebuffer m_Framebuffer;
    Image m_Depth;
};

}  // namespace hh::gl
