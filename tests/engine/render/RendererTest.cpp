/*
 * Renders small scenes and UI lists at 180 by 320 pixels, so that single pixels can be compared
 * with colours worked out by hand. A test places its objects and calls Draw, DrawUI or
 * DrawNextFrame, which leave the picture in `frame`; Seen then reads it at a point of the world
 * and Pixel at a point of the screen. Batching, culling and what the GPU holds are checked through
 * the counters of the latest draw, which must be read before the next one. Seen projects with the
 * camera as it stands, so the camera must not move between drawing and looking.
 */
#include "engine/core/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelPortrait.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldText.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
// Serves as the host's size and as the size given for UI draws, so UI coordinates are also the
// pixels that Pixel takes.
constexpr Int2 kScreen{180, 320};

// Leaves alpha out of the comparison. The tolerance of 0.03 is about 7 steps of 255, enough for
// rounding in blends but not for a wrong order of layers.
MATCHER_P(Shows, color, "") {
    const Color off = arg - color;
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.03f;
}

class RendererTest : public EngineTest {
protected:
    // A constructor runs before SetUp, so the size is in place by the time the base class sets up.
    RendererTest() { hostOptions.size = kScreen; }

    void SetUp() override {
        EngineTest::SetUp();
        camera = SceneObject::Create("Camera").Add<Camera>();
        // From here the camera looks along +z, so a face at z = 0 is 20 away. The distances in the
        // tests below count on this.
        camera->Object().SetPosition({0, 0, -20});
    }

    static MeshRenderer& AddBox(const Vec3& position, const Vec3& size, const Material& material) {
        SceneObject& object = SceneObject::Create("Box");
        object.SetPosition(position);
        object.SetLocalScale(size);
        // The boxes share one unit cube and differ only in scale, so `size` is the full edge
        // length. The counts of draw calls and resident meshes below rely on that sharing. The
        // material is a separate object for each box, even where the values are equal.
        const MeshPtr cube = SharedMesh("Cube", [](MeshBuilder& mesh) { mesh.Box(Vec3(1)); });
        return object.Add<MeshRenderer>(cube, std::make_shared<Material>(material));
    }
    static Material Flat(const Color& color) { return {.shading = Shading::Unlit, .color = color}; }

    // The corners and the texture coordinates run in the same order, so v grows with y. The quad
    // holds a bare pointer, so the caller must keep the texture alive until the list has been
    // drawn.
    static UIQuad Quad(const Rect& rect, const Color& color, Texture* texture = nullptr) {
        return {.corners = {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}},
                .uv = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
                .colors = {color, color, color, color},
                .texture = texture};
    }

    void Draw() { frame = Screenshot(); }
    // The scene is drawn once without the list and then again with it, so the counters read
    // afterwards are those of the second draw.
    void DrawUI(const UIDrawList& list) {
        Draw();
        app->GetRenderer()->Draw({kScreen, kScreen}, list);
        frame = app->GetRenderer()->ReadPixels();
    }
    const Renderer::Stats& Stats() const { return app->GetRenderer()->LastStats(); }

    Color Pixel(const Int2& at) const {
        const auto channel = [&](int i) {
            // Positions count y upwards from the bottom, while the bitmap starts with its top row:
            // y = 0 reads row 319 of 320. Each pixel takes four bytes.
            return static_cast<float>(frame.pixels.at(((frame.size.y - 1 - at.y) * frame.size.x + at.x) * 4 + i)) / 255;
        };
        return {channel(0), channel(1), channel(2), 1};
    }
    Color Seen(const Vec3& world) const { return Pixel(Int2(camera->WorldToScreen(world))); }

    /// Stills of a green ball, in the places `first` to `last` of a row of 30 pixels each.
    static void AddStills(UIDrawList& page, std::vector<Sprite>& stills, int first, int last) {
        // The name is registered anew on each call, with the same ball.
        Templates::Register("Models/Ball", [](SceneObject& root) {
            root.Add<MeshRenderer>(MeshBuilder().Sphere(1).Build(), std::make_shared<Material>(Flat(kGreen)));
        });
        for (int i = first; i <= last; ++i) {
            // `stills` owns the textures that the page only points to, so it must live as long as
            // the page is drawn.
            stills.push_back(ModelPortrait::Still("Ball", "Models/Ball", {0, 0, 8}, {}, 30, {32, 32}));
            page.push_back(Quad({Vec2(30 * i, 0), Vec2(30 * i + 30, 30)}, kWhite, stills.back().texture.get()));
        }
    }
    // Unlike DrawUI this advances by one step and takes no screenshot, so a test can follow frame
    // by frame which portraits have been painted.
    void DrawNextFrame(const UIDrawList& page) {
        Step();
        app->GetRenderer()->Draw({kScreen, kScreen}, page);
        frame = app->GetRenderer()->ReadPixels();
    }

    Ref<Camera> camera;
    Bitmap frame;
};

TEST_F(RendererTest, NearThingsHideFarOnesAndGlassBlendsFromBackToFront) {
    AddBox({3, 5, 0}, Vec3(2), Flat(kRed));
    AddBox({3, 5, 4}, {9, 5, 1}, Flat(kGreen));
    // The nearer red pane is added before the blue one behind it, so drawing in order of creation
    // would give the wrong blend. From back to front, half blue over black is {0, 0, 0.5}, and
    // half red over that is {0.5, 0, 0.25}. The other way round it would be {0.25, 0, 0.5}.
    AddBox({0, -5, 0}, {3, 3, 0.1f}, Flat(kRed.WithAlpha(0.5f)));
    AddBox({0, -5, 2}, {6, 6, 0.1f}, Flat(kBlue)).properties.fade = 0.5f;
    Draw();

    EXPECT_THAT(Seen({3, 5, 0}), Shows(kRed));
    EXPECT_THAT(Seen({0, 5, 4}), Shows(kGreen));
    EXPECT_THAT(Seen({0, -5, 0}), Shows(Color{0.5f, 0, 0.25f}));
    EXPECT_THAT(Seen({-4, 0, 0}), Shows(kBlack));
}

TEST_F(RendererTest, ShadowsFallOnlyBehindTheirCasters) {
    Light& sun = SceneObject::Create("Sun").Add<Light>();
    // The light falls at 60 degrees towards +x. From a plate 6 above the ground, whose top is at y
    // = 0, the shadow lands 6 / tan 60, about 3.46, to the side, where the plate does not hide it
    // from the camera.
    sun.Object().SetEulerAngles({60, 90, 0});
    camera->Object().SetPosition({0, 25, -10});
    camera->Object().SetEulerAngles({70, 0, 0});
    AddBox({0, -0.5f, 0}, {60, 1, 60}, {});
    AddBox({0, 6, 0}, {3, 0.5f, 3}, {});
    const Vec3 shadow{6 / std::sqrt(3.0f), 0, 0};
    Draw();

    EXPECT_THAT(Seen(shadow), Shows(sun.ambient));
    // Walks over lit ground in uneven steps, so that the samples do not keep falling on the same
    // spot of a shadow texel.
    for (float z = -8; z < 8; z += 0.37f) EXPECT_THAT(Seen({-4, 0, z}), Shows(kWhite)) << "acne at " << z;

    // The same point turning white proves that it was the shadow that darkened it, not the angle
    // of the light.
    sun.shadows = false;
    Draw();
    EXPECT_THAT(Seen(shadow), Shows(kWhite));
}

TEST_F(RendererTest, ShadowsFadeOutOverTheLastQuarterOfTheirReach) {
    Light& sun = SceneObject::Create("Sun").Add<Light>();
    // From ahead, so that each shadow falls nearer than its caster, in sight.
    sun.Object().SetEulerAngles({60, 180, 0});
    sun.shadowDistance = 40;
    camera->Object().SetPosition({0, 4, -2});
    camera->Object().SetEulerAngles({10, 0, 0});
    AddBox({0, -0.5f, 60}, {30, 1, 130}, {});
    // Apart, since a caster hides the ground beyond it.
    const auto groundAhead = [&](float ahead, float x) {
        const Vec3 forward = camera->Object().Forward();
        const Vec3 eye = camera->Object().Position();
        return Vec3(x, 0, eye.z + (ahead + eye.y * forward.y) / forward.z);
    };
    // Whole, half and gone.
    const std::array<std::tuple<float, float, Color>, 3> cases{
        {{20, 0, sun.ambient}, {35, -6, (sun.ambient + kWhite) * 0.5f}, {44, 6, kWhite}}};
    for (const auto& [ahead, x, _] : cases) {
        // The light comes down at 60 degrees towards -z, so a caster 1 above the ground must stand
        // 1 / tan 60 further along z for its shadow to fall on the chosen point.
        AddBox(groundAhead(ahead, x) + Vec3(0, 1, 1 / std::sqrt(3.0f)), {3, 0.2f, 3}, {});
    }
    Draw();

    for (const auto& [ahead, x, color] : cases) {
        EXPECT_THAT(Seen(groundAhead(ahead, x)), Shows(color)) << ahead << " ahead";
    }
}

TEST_F(RendererTest, ARendererCastsTheShadowOfItsCasterMesh) {
    Light& sun = SceneObject::Create("Sun").Add<Light>();
    sun.Object().SetEulerAngles({60, 90, 0});
    camera->Object().SetPosition({0, 25, -10});
    camera->Object().SetEulerAngles({70, 0, 0});
    AddBox({0, -0.5f, 0}, {60, 1, 60}, {});
    MeshRenderer& plate = AddBox({0, 6, 0}, {3, 0.5f, 3}, {});
    // The object's scale applies to the caster mesh too: 2 along z becomes 6 in the world. The
    // shadow therefore moves by 6, and the place under the visible plate stays lit.
    plate.casterMesh = MeshBuilder().At({0, 0, 2}).Box(Vec3(1)).Build();
    const Vec3 shadow{6 / std::sqrt(3.0f), 0, 0};
    Draw();

    EXPECT_THAT(Seen(shadow), Shows(kWhite));
    EXPECT_THAT(Seen(shadow + Vec3(0, 0, 6)), Shows(sun.ambient));
}

TEST_F(RendererTest, FogThickensWithDistanceAndDepth) {
    Fog& fog = SceneObject::Create("Fog").Add<Fog>();
    fog.material = std::make_shared<Material>(Flat(kBlue));
    fog.start = 30;
    fog.end = 70;
    fog.top = 0;
    // Its front face is at z = 30, which is 50 from the camera: (50 - 30) / (70 - 30) gives half
    // fog. It stands above the top of the fog, so only distance counts.
    AddBox({8, 8, 30.5f}, {6, 6, 1}, Flat(kRed));
    // Its front face is 20 away, nearer than the start of the fog, so the blue low down on it can
    // come only from depth below the top. At y = 4 it is still pure red.
    AddBox({-3, 0, 0.5f}, {2, 22, 1}, Flat(kRed));
    Draw();

    EXPECT_THAT(Seen({-3, 4, 0}), Shows(kRed));
    EXPECT_THAT(Seen({8, 8, 30}), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(Seen({-3, -7.5f, 0}), Shows(Color{0.25f, 0, 0.75f}));
}

TEST_F(RendererTest, InstancesWhatItSeesAndFreesWhatHasDied) {
    SceneObject::Create("Sun").Add<Light>();
    const std::array colors{kRed, kGreen, kBlue, kWhite};
    // Integer division lays the boxes out in 12 layers of 10 by 10. They have 1200 materials in
    // four colours, so a single call for them all shows that differing colours do not split a
    // batch.
    for (int i = 0; i < 1200; ++i) AddBox({i % 10 - 5, i / 10 % 10 - 5, i / 100}, Vec3(0.5f), {.color = colors[i % 4]});
    // Far behind the camera, the sphere must add no draw call, neither for itself nor for a
    // shadow.
    MeshRenderer& lone = AddBox({0, 0, -500}, Vec3(1), {});
    lone.mesh = MeshBuilder().Sphere(1).Build();
    Draw();
    EXPECT_EQ(Stats().drawCalls, 2);  // the shadows, and the boxes

    lone.Object().SetPosition({});
    Draw();
    Draw();
    EXPECT_EQ(Stats().residentMeshes, 2);
    // This was the last owner of the sphere, so the mesh dies here and the next draw gives up its
    // copy on the GPU. The shared cube remains.
    lone.mesh.reset();
    Draw();
    EXPECT_EQ(Stats().residentMeshes, 1);
}

TEST_F(RendererTest, OfAMeshAroundTheEyeOnlyThePartsInSightAreDrawnAndInTheirOrder) {
    MeshBuilder builder;
    // `right` and `up` are half extents. The red square covers x from -0.3 to 0.1 and the green
    // one from -0.1 to 0.3 at the same depth, so in the overlap only the order of drawing decides.
    const auto square = [&](const Color& color, const Vec3& center, const Vec3& right) {
        const Vec3 up{0, 0.2f, 0};
        builder.Paint(color).Quad(center - right - up, center - right + up, center + right + up, center + right - up);
    };
    square(kRed, {-0.1f, 0, 1}, {0.2f, 0, 0});
    square(kGreen, {0.1f, 0, 1}, {0.2f, 0, 0});
    square(kBlue, {0, 0, -1}, {0.2f, 0, 0});  // behind
    square(kBlue, {1, 0, 0}, {0, 0, 0.2f});   // beside
    const MeshPtr mesh = builder.Build();
    // Splits the eight triangles into four parts, one for each square. Leaving out the two squares
    // out of sight then gives the 4 triangles expected below. It reads the vertices, so it has to
    // run before they are let go.
    mesh->parts = SplitIntoParts(mesh->Data(), 2);
    ASSERT_EQ(mesh->parts.size(), 4u);
    // Only its indices are needed once the GPU has it, to choose the parts afresh in every frame.
    mesh->drawnOnly = true;
    const Material paint{.shading = Shading::Sky, .blend = Blend::Alpha, .color = kWhite};
    SceneObject::Create("Backdrop").Add<MeshRenderer>(mesh, std::make_shared<Material>(paint));

    // The second round draws after the vertices have been let go, and must choose the same parts
    // in the same order. The points looked at are offsets from the eye, since the backdrop
    // surrounds the camera and not its own object.
    for (int frame = 0; frame < 2; ++frame) {
        Draw();
        EXPECT_EQ(Stats().triangles, 4);
        const Vec3 eye = camera->Object().Position();
        EXPECT_THAT(Seen(eye + Vec3(-0.25f, 0, 1) * 10.0f), Shows(kRed));
        EXPECT_THAT(Seen(eye + Vec3(0, 0, 1) * 10.0f), Shows(kGreen));
        EXPECT_THAT(Seen(eye + Vec3(0.25f, 0, 1) * 10.0f), Shows(kGreen));
    }
    EXPECT_TRUE(mesh->Data().vertices.empty());
}

TEST_F(RendererTest, FarAwayARendererShowsItsFarMesh) {
    MeshRenderer& box = AddBox({0, 0, 10}, Vec3(2), Flat(kRed));
    box.farMesh = MeshBuilder().Plane(Vec2(1)).Build();
    box.farDistance = 40;
    const auto trianglesAt = [&](float z) {
        box.Object().SetPosition({0, 0, z});
        Draw();
        return Stats().triangles;
    };
    EXPECT_EQ(trianglesAt(0), 12);
    // The centre is 40.5 away but the front face only 39.5, so the full cube stays. At 22 the face
    // is 41 away, and the plane of two triangles takes over.
    EXPECT_EQ(trianglesAt(20.5f), 12);  // its centre lies beyond, but not its nearest face
    EXPECT_EQ(trianglesAt(22), 2);
}

TEST_F(RendererTest, ARendererShowsTheMeshForWhereTheEyeLiesAgainstItsBounds) {
    MeshRenderer& box = AddBox({}, Vec3(2), Flat(kRed));
    // Region r shows r + 1 quads, so that the count of triangles names the mesh that was drawn.
    auto meshes = std::make_shared<FacingMeshes>();
    // The index is the place along x plus three times the place along z, each 0 for before, 1 for
    // within and 2 for beyond. Index 4 would have the eye inside the bounds, so it is left empty
    // and the renderer's own mesh shows.
    for (int region = 0; region < 9; ++region) {
        if (region == 4) continue;
        MeshBuilder quads;
        for (int quad = 0; quad <= region; ++quad) quads.Plane(Vec2(0.1f));
        (*meshes)[region] = quads.Build();
    }
    box.facingMeshes = meshes;
    box.farMesh = MeshBuilder().Box(Vec3(1)).Box(Vec3(1)).Build();
    // The last case stands before the eye along both axes, where region 0 would give 2 triangles.
    // The 24 of the two boxes show that the far mesh takes precedence.
    box.farDistance = 60;
    // The camera stays at z = -20 and looks along z; the box turns, which turns the eye about it too.
    const struct {
        Vec3 position;
        float yaw;
        int triangles;
    } cases[] = {
        {{3, 0, 0}, 0, 2},                                // before it along x and along z
        {{0, 0, 0}, 0, 4},                                // within it along x
        {{-3, 0, 0}, 0, 6},                               // beyond it along x
        {{3, 0, 0}, 180, 18},                             // beyond along both, once turned
        {{0, 0, -20}, 0, 12},                             // the eye within it shows the mesh itself
        {{0.5f, 0, -20.5f}, 0, 12}, {{3, 0, 70}, 0, 24},  // far away, the far mesh
    };
    for (const auto& [position, yaw, triangles] : cases) {
        box.Object().SetPosition(position);
        box.Object().SetLocalEulerAngles({0, yaw, 0});
        Draw();
        EXPECT_EQ(Stats().triangles, triangles) << position.x << ", " << position.z << ", turned " << yaw;
    }
}

TEST_F(RendererTest, DrawsTextWithItsOutlineAndParticles) {
    auto& text = SceneObject::Create("Text").Add<WorldText>();
    text.text = "T";
    text.fontSize = 100;
    text.color = kGreen;
    text.style = {.outlineColor = kBlue, .outlineWidth = 0.12f};
    SceneObject& emitter = SceneObject::Create("Emitter");
    emitter.SetPosition({0, -8, 0});
    // A burst of one with no speed leaves a single disc at the emitter, so its centre can be
    // looked up there.
    emitter.Add<ParticleSystem>(ParticleSettings{.playOnEnable = true,
                                                 .burst = 1,
                                                 .speed = {},
                                                 .size = {3, 3},
                                                 .look = ParticleSettings::Look::Disc,
                                                 .startColor = kRed});
    Draw();

    EXPECT_THAT(Seen({0, -2, 0}), Shows(kGreen));
    EXPECT_THAT(Seen({2, 2.6f, 0}), Shows(kGreen));
    EXPECT_THAT(Seen({1.6f, -2, 0}), Shows(kBlue));
    EXPECT_THAT(Seen({3, -2, 0}), Shows(kBlack));
    EXPECT_THAT(Seen({0, -8, 0}), Shows(kRed));
}

TEST_F(RendererTest, BatchesTheUIWithoutChangingWhatIsOnTop) {
    // The first row of a bitmap is its top, so green lies at high v and blue at low v.
    const auto greenOverBlue = std::make_shared<Texture>(Bitmap{{1, 2}, {0, 255, 0, 255, 0, 0, 255, 255}});
    UIDrawList list;
    // The rows are 28 high and 30 apart, so they never overlap and can be drawn in any order among
    // themselves. Within a row the textured quad must stay above the red one. Drawn one by one,
    // these 20 quads alone would far exceed the 4 calls allowed.
    for (float y = 0; y < 300; y += 30) {
        list.push_back(Quad({{0, y}, {100, y + 28}}, kRed));
        list.push_back(Quad({{10, y}, {50, y + 28}}, kWhite, greenOverBlue.get()));
    }
    list.push_back(Quad({{30, 0}, {170, 28}}, kWhite));
    // Cuts the white quad off at x = 140, so 130 is white while 150 shows the empty background.
    list.back().clip = {{0, 0}, {140, 320}};
    list.push_back(Quad({{30, 30}, {60, 58}}, kWhite));
    DrawUI(list);

    EXPECT_EQ(Stats().drawCalls, 4);
    EXPECT_THAT(Pixel({20, 26}), Shows(kGreen));
    EXPECT_THAT(Pixel({20, 1}), Shows(kBlue));
    EXPECT_THAT(Pixel({80, 280}), Shows(kRed));
    EXPECT_THAT(Pixel({40, 40}), Shows(kWhite));
    EXPECT_THAT(Pixel({130, 10}), Shows(kWhite));
    EXPECT_THAT(Pixel({150, 10}), Shows(kBlack));
}

TEST_F(RendererTest, APictureShownAtAFractionOfItsSizeShowsTheAverageOfItsTexelsWhateverItsSides) {
    const auto picture = [](const Int2& size, const auto& texel) {
        Bitmap bitmap{size, {}};
        for (int at = 0; at < size.x * size.y; ++at) {
            const Color color = texel(at % size.x);
            for (const float channel : {color.r, color.g, color.b, color.a})
                bitmap.pixels.push_back(static_cast<std::uint8_t>(channel * 255));
        }
        return std::make_shared<Texture>(std::move(bitmap));
    };
    // At 8 by 8 pixels each pixel covers 8 columns, four white and four black, which average to
    // 0.5. Picking single texels would give an extreme or a flicker instead.
    const TexturePtr stripes = picture({64, 64}, [](int x) { return x % 2 == 0 ? kWhite : kBlack; });
    // Neither side is a power of two, nor a multiple of the size it is shown at.
    const TexturePtr odd = picture({63, 37}, [](int) { return kGreen; });
    DrawUI({Quad({{0, 0}, {8, 8}}, kWhite, stripes.get()), Quad({{20, 0}, {28, 5}}, kWhite, odd.get())});

    EXPECT_THAT(Pixel({4, 4}), Shows(Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_THAT(Pixel({24, 2}), Shows(kGreen));
}

TEST_F(RendererTest, WithoutSamplesAScreenAsLargeAsTheWindowIsDrawnStraightIntoItWithItsDepth) {
    AddBox({0, 0, 0}, Vec3(2), Flat(kGreen));
    AddBox({0, 0, 4}, {30, 30, 1}, Flat(kRed));  // behind it, and drawn after it
    Draw();
    // Goes from the window's size to half of it and back, so that returning to the first way of
    // drawing is covered as well. Without a working depth buffer the red box, drawn later, would
    // cover the green one.
    for (const Int2& screen : {kScreen, kScreen / 2, kScreen}) {
        app->GetRenderer()->Draw({screen, kScreen, false}, {Quad({{0, 0}, {10, 10}}, kBlue)});
        frame = app->GetRenderer()->ReadPixels();
        ASSERT_EQ(frame.size, screen);
        EXPECT_THAT(Pixel(screen / 2), Shows(kGreen));
        EXPECT_THAT(Pixel(screen / 2 + Int2(0, screen.y / 4)), Shows(kRed));
        EXPECT_THAT(Pixel({5, 5}), Shows(kBlue));
    }
}

TEST_F(RendererTest, APortraitShowsItsTemplateUprightOnAClearBackground) {
    Templates::Register("Models/Ball", [](SceneObject& root) {
        // The ball sits above the point looked at, so it fills the upper half of the picture only.
        // Upside down, the two colours below would change places. Red in the lower half shows
        // through from the quad beneath.
        root.Add<MeshRenderer>(MeshBuilder().At({0, 1, 0}).Sphere(1).Build(), std::make_shared<Material>(Flat(kGreen)));
    });
    const Sprite still = ModelPortrait::Still("Ball", "Models/Ball", {0, 0, 8}, {});
    DrawUI({Quad({{0, 0}, {100, 100}}, kRed), Quad({{0, 0}, {100, 100}}, kWhite, still.texture.get())});

    EXPECT_THAT(Pixel({50, 73}), Shows(kGreen));
    EXPECT_THAT(Pixel({50, 27}), Shows(kRed));
}

TEST_F(RendererTest, WhatAnOpaqueScreenHidesIsNotDrawn) {
    const auto drawCallsUnder = [&](const Rect& area, const Color& color) {
        // The glyph is of another kind than the quad that covers it, so the two cannot share a
        // call and a hidden glyph lowers the count.
        UIQuad glyph = Quad({{0, 0}, {30, 30}}, kWhite);
        glyph.kind = UIQuad::Kind::Glyph;
        app->GetRenderer()->Draw({kScreen, kScreen}, {glyph, Quad(area, color)});
        return app->GetRenderer()->LastStats().drawCalls;
    };
    Draw();
    drawCallsUnder({{}, kScreen}, kRed);  // the first also readies every way of drawing
    EXPECT_EQ(drawCallsUnder({{}, kScreen}, kRed), 1);
    // A cover that is slightly see-through, or that leaves a strip of 2 pixels free, hides nothing
    // as a whole, so the glyph must be drawn.
    EXPECT_GT(drawCallsUnder({{}, kScreen}, kRed.WithAlpha(0.99f)), 1);
    EXPECT_GT(drawCallsUnder({{0, 2}, kScreen}, kRed), 1);
}

TEST_F(RendererTest, AMeshThatIsOnlyDrawnLetsItsDataGoOnceTheGpuHasItAndIsDrawnStill) {
    const MeshRenderer& kept = AddBox({-3, 0, 0}, Vec3(2), Flat(kRed));
    MeshRenderer& drawn = AddBox({3, 0, 0}, Vec3(2), Flat(kGreen));
    // It gets a mesh of its own, because letting go of the data of the shared cube would empty
    // `kept` as well.
    drawn.mesh = MeshBuilder().Box(Vec3(1)).Build();
    drawn.mesh->drawnOnly = true;
    Draw();
    // The first draw sends the mesh and lets its data go; the second has to manage with the copy
    // on the GPU. The index count outlives the data.
    Draw();

    EXPECT_TRUE(drawn.mesh->Data().vertices.empty());
    EXPECT_EQ(drawn.mesh->IndexCount(), kept.mesh->Data().indices.size());
    EXPECT_THAT(Seen({3, 0, 0}), Shows(kGreen));
    EXPECT_THAT(Seen({-3, 0, 0}), Shows(kRed));
}

TEST_F(RendererTest, BehindAnOpaqueScreenANewSceneAndThePicturesBeneathAreSentOnceToTheGpu) {
    AddBox({0, 0, 0}, Vec3(2), Flat(kGreen));
    const TexturePtr coin = Texture::Load("Icons/Coin.svg");
    // The red quad comes last and covers the whole screen. The first draw still goes through what
    // lies beneath, so that it is on the GPU when the cover goes away; after that one call is
    // enough.
    const UIDrawList covered{Quad({{0, 0}, {30, 30}}, kWhite, coin.get()), Quad({{}, kScreen}, kRed)};
    const auto drawCalls = [&] {
        app->GetRenderer()->Draw({kScreen, kScreen}, covered);
        return Stats().drawCalls;
    };
    Draw();
    EXPECT_GT(drawCalls(), 1);
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_EQ(Stats().residentTextures, 2);  // and the particles' sheet, for readying every way of drawing

    // One new object is enough to have the hidden scene drawn again, even though its mesh is
    // already resident.
    AddBox({3, 0, 0}, Vec3(1), Flat(kBlue));
    EXPECT_GT(drawCalls(), 1);
}

TEST_F(RendererTest, WhatIsForeseenIsSentOrPaintedBehindTheNextOpaqueScreen) {
    Templates::Register("Models/Ball", [](SceneObject& root) {
        root.Add<MeshRenderer>(MeshBuilder().Sphere(1).Build(), std::make_shared<Material>(Flat(kGreen)));
    });
    const TexturePtr coin = Texture::Load("Icons/Coin.svg");
    const Sprite still = ModelPortrait::Still("Ball", "Models/Ball", {0, 0, 8}, {}, 30, {32, 32});
    Texture::Foresee(coin);
    Texture::Foresee(still.texture);
    // Nothing else holds this texture, so it is gone once the call returns. Were it kept alive,
    // the count below would be 4 rather than 3.
    Texture::Foresee(std::make_shared<Texture>(Bitmap{{1, 1}, {0, 0, 0, 255}}));  // dies at once

    // This quad leaves most of the screen open, so nothing foreseen is sent yet. The first full
    // cover still counts none, and the next one counts the coin, the still and the sheet.
    DrawUI({Quad({{0, 0}, {30, 30}}, kRed)});
    DrawUI({Quad({{}, kScreen}, kRed)});
    EXPECT_EQ(Stats().residentTextures, 0);
    DrawUI({Quad({{}, kScreen}, kRed)});
    EXPECT_EQ(Stats().residentTextures, 3);  // with the particles' sheet, for readying every way of drawing
    EXPECT_FALSE(coin->HoldsPixels());
}

TEST_F(RendererTest, APictureFromAFileOrCodeLetsItsPixelsGoOnceTheGpuHasThemAndMakesThemAgainWhenAsked) {
    const TexturePtr coin = Texture::Load("Icons/Coin.svg");
    const Bitmap decoded = coin->Pixels();
    const Bitmap green{{1, 1}, {0, 255, 0, 255}};
    const auto made = std::make_shared<Texture>(green);
    // The function refers to `green`, which must therefore outlive the texture.
    const auto painted = std::make_shared<Texture>(std::function<Bitmap()>([&] { return green; }));
    DrawUI({Quad({{0, 0}, {30, 30}}, kWhite, coin.get()), Quad({{40, 0}, {70, 30}}, kWhite, made.get()),
            Quad({{80, 0}, {110, 30}}, kWhite, painted.get())});

    EXPECT_FALSE(coin->HoldsPixels());
    // A texture made from a bitmap has no source to make its pixels from again, so it keeps them.
    // The other two can decode the file or call the function once more.
    EXPECT_TRUE(made->HoldsPixels());
    EXPECT_FALSE(painted->HoldsPixels());
    EXPECT_EQ(painted->Pixels().pixels, green.pixels);
    EXPECT_THAT(Pixel({95, 15}), Shows(kGreen));
    // Asking for the size must not bring the pixels back. This is checked before Pixels is called
    // on the coin again, which has to decode it.
    EXPECT_EQ(coin->Size(), decoded.size);
    EXPECT_FALSE(coin->HoldsPixels());
    EXPECT_EQ(coin->Pixels().pixels, decoded.pixels);
    EXPECT_THAT(Pixel({55, 15}), Shows(kGreen));
    // A smaller screen is sent a smaller drawing, which keeps its place in the layout.
    EXPECT_EQ(coin->Pixels(0.25f).size, decoded.size / 4);
    EXPECT_EQ(coin->Size(), decoded.size);
}

TEST_F(RendererTest, APictureLoadedWithoutItsPixelsHasTheSizeThatItDecodesAt) {
    // The drawings differ in how they give their size: a fraction with a unit, a view box alone,
    // and inches. In the first, `stroke-width` stands before `width`, and each has an inner `rect`
    // with a width of its own, so a careless search would find the wrong number.
    const std::string_view drawings[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width="40.5px" height="7"><rect width="9" height="9"/></svg>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 12"><rect width="9" height="9"/></svg>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="2in" height="1in"><rect width="9" height="9"/></svg>)",
    };
    std::vector<std::string> paths;
    for (const std::string& icon : Resources::List("Icons", ".svg")) paths.push_back("Icons/" + icon + ".svg");
    for (std::size_t i = 0; i < std::size(drawings); ++i) {
        paths.push_back("Icons/Made" + std::to_string(i) + ".svg");
        // The drawings are served under paths of their own, next to the icons that the resources
        // list.
        OverrideAsset(paths.back(), drawings[i]);
    }
    for (const std::string& path : paths) {
        const TexturePtr picture = Texture::Load(path);
        // The size is taken before the pixels are asked for; afterwards it could simply be that of
        // the decoded picture.
        const Int2 size = picture->Size();
        EXPECT_EQ(size, picture->Pixels().size) << path;
    }
}

TEST_F(RendererTest, APageOfStillsFillsInOverSeveralFrames) {
    // A still that has not been painted yet is clear, so the red strip shows through where it
    // belongs.
    UIDrawList page{Quad({{0, 0}, {180, 30}}, kRed)};
    std::vector<Sprite> stills;
    AddStills(page, stills, 0, 5);
    Draw();
    DrawNextFrame(page);
    // Only some of the six stills are painted in the first frame: the first is there and the last
    // is not. Two more frames must be enough for the rest.
    EXPECT_THAT(Pixel({15, 15}), Shows(kGreen));
    EXPECT_THAT(Pixel({165, 15}), Shows(kRed));

    DrawNextFrame(page);
    DrawNextFrame(page);
    EXPECT_THAT(Pixel({165, 15}), Shows(kGreen));
}

TEST_F(RendererTest, ALivePortraitTakesTheTurnOfAStillInTheFrameThatMakesItsSamples) {
    SceneObject& model = SceneObject::Create("Model");
    // Far below the view of the main camera, so that the ball is seen only through its portrait.
    // The eye and the point looked at are relative to the model, which is why {0, 0, 8} still
    // finds it.
    model.SetPosition({0, -100, 0});
    model.Add<MeshRenderer>(MeshBuilder().Sphere(1).Build(), std::make_shared<Material>(Flat(kGreen)));
    ModelPortrait& live = model.Add<ModelPortrait>();
    live.live = true;
    live.eye = {0, 0, 8};
    live.lookAt = {};
    live.size = {32, 32};
    const Sprite liveSprite = live.GetSprite();
    UIDrawList page{Quad({{0, 0}, {180, 30}}, kRed), Quad({{0, 0}, {30, 30}}, kWhite, liveSprite.texture.get())};
    std::vector<Sprite> stills;
    // The stills take places 1 and 2, since the live portrait fills place 0. In the first frame it
    // is painted along with one still, and the other has to wait for the next.
    AddStills(page, stills, 1, 2);
    Draw();
    DrawNextFrame(page);
    EXPECT_THAT(Pixel({15, 15}), Shows(kGreen));
    EXPECT_THAT(Pixel({45, 15}), Shows(kGreen));
    EXPECT_THAT(Pixel({75, 15}), Shows(kRed));

    DrawNextFrame(page);
    EXPECT_THAT(Pixel({75, 15}), Shows(kGreen));
}

}  // namespace
}  // namespace hh
