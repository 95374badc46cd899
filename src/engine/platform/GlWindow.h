#pragma once

#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace hh {

/// A window with a current OpenGL ES 3 context. Internal to the hosts.
class GlWindow {
public:
    enum class Kind { OnDisplay, Offscreen };

    /// A window on the display is shrunk to fit it. Throws `FatalError` without a display or without GL.
    GlWindow(Kind kind, const std::string& title, Int2 size);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Handle() const { return m_Window; }
    /// In pixels, which on a dense display are more than the window's own units.
    Int2 DrawableSize() const;
    const std::string& RendererName() const { return m_RendererName; }

private:
    [[noreturn]] void Fail(const char* what);
    void Close();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    std::string m_RendererName;
};

}  // namespace hh
