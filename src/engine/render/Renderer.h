#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/render/UIDrawList.h"

namespace hh {

/// Draws the main camera's view and then the UI. It needs the host's GL context to be current for all of its life.
class Renderer {
public:
    struct Target {
        Int2 screenSize;
        /// The default framebuffer, which has no multisampling; the screen goes in its middle, between dark bars.
        Int2 surfaceSize;
        bool multisampling = true;
    };

    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        // What the GPU held copies of as the frame began.
        int residentMeshes = 0;
        int residentTextures = 0;
    };

    Renderer();
    ~Renderer();

    /// Throws `FatalError` if a shader does not build.
    void Draw(const Target& target, const UIDrawList& ui);
    /// The screen as last drawn.
    Bitmap ReadPixels() const;
    const Stats& LastStats() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace hh
