#include "engine/render/Renderer.h"

#include <span>
#include <unordered_set>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ModelPortrait.h"
#include "engine/render/gl/EffectPass.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/UIPass.h"
#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

constexpr Color kBarColor = Color::Hex(0x10131F);
/// A page of icons fills in over a few frames rather than stalling one.
constexpr int kStillsPerFrame = 2;

gl::SceneView WorldView(const Camera& camera) {
    gl::SceneView view{camera.View(), camera.Projection(), camera.Object().Position()};
    if (const Fog* fog = Fog::Main(); fog && fog->material) {
        constexpr float kLeastSpan = 0.001f;
        view.haze = {fog->material->color, Vec2(1, -fog->start) / std::max(fog->end - fog->start, kLeastSpan),
                     Vec2(-1, fog->top) / std::max(fog->depth, kLeastSpan)};
    }
    if (const Light* light = Light::Main()) {
        view.toSun = -light->Object().Forward();
        view.sun = light->color;
        view.ambient = light->ambient;
        if (light->shadows && light->shadowDistance > 0) view.shadows = gl::ShadowMap::Fit(view, light->shadowDistance);
    }
    return view;
}

/// Lit from above the viewer's left shoulder.
gl::SceneView StudioView(const SceneObject& model, const PortraitSubject::View& pose, const Vec2& size) {
    const Vec3 eye = model.TransformPoint(pose.eye);
    const Vec3 target = model.TransformPoint(pose.lookAt);
    const float distance = glm::distance(eye, target);
    gl::SceneView view{glm::lookAt(eye, target, model.Up()),
                       Camera::Perspective(pose.fieldOfView, size.x / size.y, distance / 20, distance * 20), eye};
    view.toSun = glm::normalize(view.Axis(1) * 0.7f - view.Axis(0) * 0.45f - view.Axis(2) * 0.7f);
    return view;
}

/// Also restores the state that solid geometry is drawn with.
void BeginSolids() {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Clear(const Color& color) {
    BeginSolids();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool HidesWholeScreen(const UIQuad& quad, const Vec2& screen) {
    if (quad.kind != UIQuad::Kind::Picture || quad.texture) return false;
    constexpr float kSlack = 0.5f;  // pixels
    const Rect area{glm::max(quad.corners[0], quad.clip.min), glm::min(quad.corners[2], quad.clip.max)};
    return area.Contains(Vec2(kSlack)) && area.Contains(screen - kSlack) &&
           std::ranges::all_of(quad.colors, [](const Color& color) { return color.a >= 1; });
}

/// The driver builds what makes the mipmaps of a picture whose sides are not powers of two only when it first needs
/// it, which takes several frames. Portraits, whose mipmaps it makes from what it painted, are such pictures, so it is
/// built here, behind the splash screen.
void WarmOddSizedMipmaps() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::vector<std::uint8_t> pixels(3 * 5 * 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 3, 5, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glDeleteTextures(1, &texture);
}

/// The driver also builds the code that resolves a portrait's samples into its picture for whether the picture's sides
/// are powers of two, each kind when it first needs it. Portraits are of both kinds, so both are resolved here.
void WarmPortraitResolves() {
    for (const Int2& size : {Int2(4), Int2(3)}) {
        gl::RenderTarget samples;
        samples.Bind(size, true);
        const gl::Image picture;
        glBindTexture(GL_TEXTURE_2D, picture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        const gl::Framebuffer painted;
        glBindFramebuffer(GL_FRAMEBUFFER, painted);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
        samples.CopyTo(painted);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

/// Whether the default framebuffer has a depth buffer as fine as the renderer's own targets, so that the screen can be
/// drawn straight into it.
bool WindowHasDepth() {
    constexpr GLint kDepthBits = 24;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint kind = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
    if (kind == GL_NONE) return false;
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    return bits >= kDepthBits;
}

}  // namespace

struct Renderer::State {
    /// Takes out the quads of stills that must wait for a later frame.
    void PaintPortraits(UIDrawList& list);
    void PaintPortrait(Texture& texture);
    void DrawWorld(const Camera& camera, const Target& target);
    void Warm(const Camera& camera, const Target& target, std::span<const UIQuad> hidden);
    void PrepareForeseen(const Int2& screenSize);
    /// Makes the screen what is drawn to: the default framebuffer itself where that is the screen's size and nothing
    /// needs resolving, which spares copying every pixel into it; otherwise a target of its own.
    void BindScreen(const Target& target);
    void Show(const Int2& surfaceSize);

    gl::Device device;
    gl::MeshPass meshes{device};
    gl::EffectPass effects{device};
    gl::UIPass ui{device};
    gl::ShadowMap shadowMap;
    gl::RenderTarget samples;
    gl::RenderTarget screen;
    /// Where stills are painted, and apart from them the live portraits, whose samples are kept from frame to frame
    /// while one shows: made again each frame, they would cost a dozen milliseconds.
    gl::RenderTarget studio;
    gl::RenderTarget liveStudio;
    bool showsLive = false;
    gl::Framebuffer portrait;
    const bool windowHasDepth = WindowHasDepth();
    /// Whether the last frame was drawn straight into the default framebuffer, and at what size.
    bool direct = false;
    Int2 directSize;
    std::int64_t frameAfterLastDrawn = -1;
    /// The scene that was last drawn behind an opaque screen, told apart by its camera and its number of renderers.
    std::pair<const Camera*, std::size_t> warmed;
    bool drewEveryWay = false;
    bool drewUiEveryWay = false;
};

Renderer::Renderer() : m_State(std::make_unique<State>()) {
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // every shader's colour is premultiplied
    glDisable(GL_DITHER);
    // Every program is built at once, behind the splash screen, so that a damaged shader stops the game before it
    // draws and no later frame waits for one.
    m_State->device.programs.BuildAll();
    // What the compiler keeps for the next shader, such as its built-in functions, is let go: there is none.
    glReleaseShaderCompiler();
    WarmOddSizedMipmaps();
    WarmPortraitResolves();
}

Renderer::~Renderer() = default;

const Renderer::Stats& Renderer::LastStats() const { return m_State->device.stats; }

void Renderer::Draw(const Target& target, const UIDrawList& ui) {
    if (target.screenSize.x <= 0 || target.screenSize.y <= 0) return;
    State& state = *m_State;
    state.device.BeginFrame();
    // What lies behind an opaque screen is not drawn.
    const auto cover = std::find_if(ui.rbegin(), ui.rend(),
                                    [&](const UIQuad& quad) { return HidesWholeScreen(quad, target.screenSize); });
    const bool isCovered = cover != ui.rend();
    UIDrawList quads(isCovered ? cover.base() - 1 : ui.begin(), ui.end());
    state.PaintPortraits(quads);
    const Camera* camera = Camera::Main();
    if (camera && !isCovered) {
        state.DrawWorld(*camera, target);
    } else {
        if (camera) state.Warm(*camera, target, {ui.begin(), cover.base() - 1});
        state.PrepareForeseen(target.screenSize);
        state.BindScreen(target);
        Clear(kBlack);
        if (!std::exchange(state.drewUiEveryWay, true)) state.ui.DrawEveryWay(target.screenSize);
    }
    state.ui.Draw(quads, target.screenSize);
    state.Show(target.surfaceSize);
}

Bitmap Renderer::ReadPixels() const {
    const State& state = *m_State;
    const Int2 size = state.direct ? state.directSize : state.screen.Size();
    const auto rowBytes = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, state.direct ? 0 : state.screen.Name());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    Bitmap bitmap{size, {}};
    for (const std::uint8_t* end = bottomUp.data() + bottomUp.size(); end != bottomUp.data(); end -= rowBytes) {
        bitmap.pixels.insert(bitmap.pixels.end(), end - rowBytes, end);
    }
    return bitmap;
}

void Renderer::State::PaintPortraits(UIDrawList& list) {
    // A frame drawn on its own, as for a screenshot, has no next one to leave anything to.
    const bool continuous = Time::FrameCount() == frameAfterLastDrawn;
    frameAfterLastDrawn = Time::FrameCount() + 1;

    // A live portrait takes a still's turn in a frame that has to make the samples it is painted into.
    const bool makesSamples = liveStudio.Size() == Int2() && std::ranges::any_of(list, [](const UIQuad& quad) {
                                  return quad.texture && quad.texture->Subject() && quad.texture->Subject()->IsLive();
                              });
    int stills = makesSamples ? 1 : 0;
    showsLive = false;
    std::unordered_set<const Texture*> seen;
    std::unordered_set<const Texture*> waiting;
    for (const UIQuad& quad : list) {
        const PortraitSubject* subject = quad.texture ? quad.texture->Subject() : nullptr;
        if (!subject || !seen.insert(quad.texture).second) continue;
        showsLive = showsLive || subject->IsLive();
        if (!subject->IsLive() && device.Holds(*quad.texture)) continue;
        if (!subject->IsLive() && continuous && ++stills > kStillsPerFrame) {
            waiting.insert(quad.texture);
        } else {
            PaintPortrait(*quad.texture);
        }
    }
    std::erase_if(list, [&](const UIQuad& quad) { return waiting.contains(quad.texture); });
    // A live portrait's samples take as much memory as a dozen stills.
    if (!showsLive) liveStudio.Free();
    if (waiting.empty()) studio.Free();
}

void Renderer::State::PaintPortrait(Texture& texture) {
    gl::RenderTarget& target = texture.Subject()->IsLive() ? liveStudio : studio;
    target.Bind(texture.Size(), true);
    Clear(kClear);
    texture.Subject()->Sit([&](const SceneObject& model, const PortraitSubject::View& pose) {
        meshes.Begin(StudioView(model, pose, texture.Size()));
        for (const MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
            if (renderer->IsEnabled()) meshes.Add(*renderer);
        }
        meshes.DrawVisible();
    });

    glBindFramebuffer(GL_FRAMEBUFFER, portrait);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, device.ImageOf(texture), 0);
    target.CopyTo(portrait);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Renderer::State::DrawWorld(const Camera& camera, const Target& target) {
    const gl::SceneView view = WorldView(camera);
    meshes.Begin(view);
    MeshRenderer::Enabled().ForEach([this](const MeshRenderer& renderer) { meshes.Add(renderer); });
    if (view.shadows) {
        BeginSolids();
        shadowMap.Bind();
        meshes.DrawCasters();
    }

    if (target.multisampling) {
        direct = false;
        samples.Bind(target.screenSize, true);
    } else {
        BindScreen(target);
    }
    Clear(camera.background.WithAlpha(1));
    meshes.DrawVisible();
    effects.Draw(view);
    if (!target.multisampling) return;
    screen.Bind(target.screenSize, false);
    samples.CopyTo(screen.Name());
    screen.Bind(target.screenSize, false);
}

/// Behind an opaque screen, such as the one that covers a level's loading, a new scene is drawn once where nobody sees
/// it and the pictures of the screens beneath and the scene's meshes are sent to the GPU, so the first frame that shows
/// them has nothing to prepare.
void Renderer::State::Warm(const Camera& camera, const Target& target, std::span<const UIQuad> hidden) {
    for (const UIQuad& quad : hidden) {
        if (quad.texture && !quad.texture->Subject()) ui.Prepare(*quad.texture, target.screenSize);
    }
    const std::pair scene(&camera, MeshRenderer::Enabled().Size());
    if (std::exchange(warmed, scene) == scene) return;
    DrawWorld(camera, target);
    // So are the meshes that its renderers show only from afar or from aside: once the GPU has them, those that are
    // only drawn let their data go.
    const auto send = [this](const MeshPtr& mesh) {
        if (mesh && mesh->drawnOnly) device.BindMesh(mesh);
    };
    MeshRenderer::Enabled().ForEach([&](const MeshRenderer& renderer) {
        send(renderer.farMesh);
        send(renderer.casterMesh);
        if (renderer.facingMeshes) std::ranges::for_each(*renderer.facingMeshes, send);
    });
    // Ways of drawing that a scene may show only later, such as a faded solid or a word in the world.
    if (std::exchange(drewEveryWay, true)) return;
    meshes.DrawEveryWay();
    effects.DrawEveryWay(WorldView(camera));
}

void Renderer::State::PrepareForeseen(const Int2& screenSize) {
    for (const std::weak_ptr<Texture>& foreseen : Texture::TakeForeseen()) {
        const TexturePtr texture = foreseen.lock();
        if (!texture) continue;
        if (!texture->Subject()) {
            ui.Prepare(*texture, screenSize);
        } else if (!device.Holds(*texture)) {
            PaintPortrait(*texture);
        }
    }
    studio.Free();
    if (!showsLive) liveStudio.Free();
}

void Renderer::State::BindScreen(const Target& target) {
    direct = windowHasDepth && !target.multisampling && target.surfaceSize == target.screenSize;
    if (!direct) {
        screen.Bind(target.screenSize, false);
        return;
    }
    screen.Free();
    directSize = target.screenSize;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, directSize.x, directSize.y);
}

void Renderer::State::Show(const Int2& surfaceSize) {
    if (direct) return;
    if (surfaceSize != screen.Size()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Clear(kBarColor);
    }
    screen.CopyTo(0, (surfaceSize - screen.Size()) / 2);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace hh
