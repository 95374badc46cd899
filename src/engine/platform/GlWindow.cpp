#include "engine/platform/GlWindow.h"

#include <string_view>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/platform/QuietConsole.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded. Once it is gone, whatever its globals pointed to would be reported as a leak.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

namespace hh {
namespace {

/// With no display SDL quietly picks a driver that shows nothing, which is only right when it was asked to.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && (!asked || driver != asked);
}

Int2 FitToDisplay(Int2 size) {
    constexpr int kTitleBar = 48;
    SDL_Rect usable{};
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" || SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return size;
    const Vec2 share = Vec2(usable.w, usable.h - kTitleBar) / Vec2(size);
    return glm::max(Int2(Vec2(size) * std::min({1.0f, share.x, share.y})), 1);
}

}  // namespace

GlWindow::GlWindow(Kind kind, const std::string& title, Int2 size) {
    const QuietConsole quiet;
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open the display");
    if (kind == Kind::OnDisplay && FellBackToNoDisplay()) {
        SDL_SetError("none was found");
        Fail("Cannot open the display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    size = FitToDisplay(size);
    // With a depth buffer the renderer draws straight into the window; a display that offers none still gets a window,
    // and the renderer draws into targets of its own.
    for (const int depthBits : {24, 0}) {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
        m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
        if (m_Context) break;
        if (m_Window) SDL_DestroyWindow(std::exchange(m_Window, nullptr));
    }
    if (!m_Context) Fail("Cannot start OpenGL ES 3");
    SDL_GL_SetSwapInterval(0);
    if (const auto* name = glGetString(GL_RENDERER)) m_RendererName = reinterpret_cast<const char*>(name);
}

GlWindow::~GlWindow() { Close(); }

Int2 GlWindow::DrawableSize() const {
    Int2 size;
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return size;
}

void GlWindow::Fail(const char* what) {
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    Close();
    throw FatalError(message);
}

void GlWindow::Close() {
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace hh
