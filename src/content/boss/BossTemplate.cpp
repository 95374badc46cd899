// A scowling head of a flying machine, with a rotor on top and two loose fists. It is modelled facing +z.
#include "content/Directions.h"
#include "content/WorldKit.h"
#include "content/boss/BossAnimations.h"
#include "content/boss/BossContent.h"
#include "content/finish/FinishKit.h"
#include "engine/animation/Animator.h"
#include "engine/spline/SplineFollower.h"
#include "game/boss/BossController.h"
#include "game/boss/BossVisual.h"
#include "game/track/SplineFollowerHelper.h"

namespace hh::content {
namespace {

// The mast, the collars and the rotor are placed from this, but the face and the outfits use fixed
// offsets, so a new radius means moving those by hand.
constexpr float kRadius = 3.4f;
constexpr float kScale = 1.2f;
constexpr Color kSteel = Color::Hex(0xB9C3DA);
constexpr Color kIvory = Color::Hex(0xFFF6E0);
/// Turns a solid that stands along y to point ahead.
constexpr Vec3 kAhead{90, 0, 0};

void ModelHull(MeshBuilder& mesh) {
    mesh.At({}, {}, {1.08f, 1, 0.95f}).Sphere(kRadius, 24);
    // The nose is a shade of grey, not a hue, so it stays a darker tone of whatever colour the
    // hull's material has.
    mesh.Paint(kWhite.Shaded(0.82f)).At({0, -0.15f, 3.2f}, {}, {1.25f, 0.9f, 1}).Sphere(0.55f);
}

void ModelFittings(MeshBuilder& mesh) {
    // The mast runs from 3.1, inside the hull, to 5.1, which is where `AddPod` puts the rotor.
    mesh.Paint(kSteel).At({0, kRadius + 0.7f, 0}).Cylinder(0.3f, 2);
    mesh.Paint(kFinishInk).At({0, kRadius - 0.05f, 0}).Cone(1.2f, 0.7f, 0.7f);
    mesh.At({0, -kRadius + 0.1f, 0}).Cone(1.1f, 1.9f, 1.1f, 16);
    for (const float side : kSides) {
        mesh.Paint(kSteel).At({side * 3.6f, 0.3f, 0}, {0, 0, 90}).Cylinder(1.05f, 0.7f, 14);
        // Uses the placing of the steel disc before it. Being 0.9 long against 0.7, it sticks out
        // 0.1 at either end.
        mesh.Paint(kFinishInk).Cylinder(0.55f, 0.9f, 6);
    }
}

void ModelEyes(MeshBuilder& mesh) {
    for (const float side : kSides) {
        // Modelled round y = 0 and lifted into place by `AddPod`, so that the blink, which scales
        // the object in y, closes the eyes towards their own middle.
        mesh.Paint(kWhite).At({side * 1.25f, 0, 2.7f}, {0, side * 20, 0}, {1, 1, 0.55f}).Sphere(1.02f, 16);
        mesh.Paint(kFinishInk).At({side * 1.15f, -0.1f, 3.17f}, {}, {1, 1.1f, 0.45f}).Sphere(0.46f);
        // The glint is shifted by +0.15 on both eyes, not mirrored, so they seem to catch the same
        // light.
        mesh.Paint(kWhite).At({side * 1.15f + 0.15f, 0.08f, 3.35f}).Sphere(0.12f, 6);
    }
}

void ModelBrows(MeshBuilder& mesh) {
    for (const float side : kSides) {
        // The roll follows the side, which raises the outer ends and lowers the inner ones into a
        // scowl.
        mesh.Paint(kFinishInk)
            .At({side * 1.3f, 0, 2.85f}, {0, side * 20, side * 22})
            .RoundedBox({2.4f, 0.7f, 0.9f}, 0.28f, 2);
    }
}

/// A grin that follows the hull's curve, with two tusks.
void ModelJaw(MeshBuilder& mesh) {
    mesh.Paint(kFinishInk).At({0, 0, 1.75f}, {}, {2.35f, 0.85f, 1.45f}).Sphere(1, 18);
    for (int i = -2; i <= 2; ++i) {
        const auto step = static_cast<float>(i);
        // The squares bend the row of teeth into a grin. The outermost, at step 2, is at x = 1.28,
        // raised from 0.3 to 0.42, set back from 3.02 to 2.68 and turned by 28 degrees to follow
        // the hull.
        mesh.Paint(kIvory).At({step * 0.64f, 0.3f + 0.03f * step * step, 3.02f - 0.085f * step * step},
                              {0, step * 14, 0});
        mesh.RoundedBox({0.58f, 0.52f, 0.3f}, 0.1f);
    }
    for (const float side : kSides)
        mesh.At({side * 1.75f, 0.25f, 2.8f}, {0, 0, side * -12}).Cone(0.36f, 0.05f, 1.3f, 8);
}

void ModelRotor(MeshBuilder& mesh) {
    mesh.Paint(kFinishGold).Sphere(0.6f);
    for (const float yaw : {0.0f, 120.0f, 240.0f}) {
        const Vec3 outwards = AngleAxis(yaw, kUp) * kForward;
        // The blade covers 0.3 to 4.9 from the hub and the roll of 18 degrees gives it pitch. The
        // pale tip starts at 4.75 and is slightly thicker, so it hides the blade's end.
        mesh.Paint(kFinishInk).At(outwards * 2.6f, {0, yaw, 18}).RoundedBox({1.2f, 0.22f, 4.6f}, 0.1f);
        mesh.Paint(kIvory).At(outwards * 5.3f, {0, yaw, 18}).RoundedBox({1.25f, 0.26f, 1.1f}, 0.1f);
    }
}

void ModelFist(MeshBuilder& mesh) {
    // Symmetrical in x, so one mesh serves both hands.
    mesh.RoundedBox({2, 1.8f, 1.9f}, 0.7f, 3);
    for (const float x : {-0.62f, 0.0f, 0.62f}) mesh.At({x, 0.15f, 0.9f}).Capsule(0.38f, 1.4f, 8);
    mesh.Paint(kWhite.Shaded(0.7f)).At({0, 0, -1}, kAhead).Cylinder(0.95f, 0.6f);
}

// Stretched like the hull, so it hugs it all round. At 2.55 below the middle, a sphere of radius
// 3.4 is sqrt(3.4² - 2.55²), about 2.25 wide, which is the ring's radius. Moving the belt calls
// for a new one.
void ModelBelt(MeshBuilder& mesh) { mesh.At({0, -2.55f, 0}, {}, {1.08f, 1, 0.95f}).Torus(2.25f, 0.42f, 20); }

/// Flying goggles, pushed up.
void ModelRascal(MeshBuilder& mesh) {
    mesh.Paint(Color::Hex(0x7A4A2B)).At({0, 2.35f, 0}, {-10, 0, 0}, {1.08f, 1, 0.95f}).Torus(2.4f, 0.26f, 20);
    for (const float side : kSides) {
        mesh.Paint(kFinishGold).At({side * 0.85f, 2.95f, 2}, {58, side * 14, 0}).Cylinder(0.78f, 0.6f, 14);
        // The lens shares the rim's placing; narrower but longer, it shows at the end with a
        // golden edge round it.
        mesh.Paint(Color::Hex(0xBFF1FF)).Cylinder(0.56f, 0.68f, 14);
    }
}

/// A horned helmet and a ring through the nose.
void ModelRaider(MeshBuilder& mesh) {
    mesh.Paint(kSteel).At({0, 2.15f, -0.1f}, {}, {1.08f, 0.55f, 0.95f}).Sphere(2.85f, 18);
    mesh.Paint(kFinishGold).At({0, 2.25f, -0.1f}, {}, {1.08f, 1, 0.95f}).Torus(2.8f, 0.25f, 20);
    mesh.At({0, -0.7f, 3.5f}, kAhead).Torus(0.4f, 0.1f, 10);
    for (const float side : kSides) {
        // A horn is built from two cones and a ball. The first cone leans out by 68 degrees and
        // ends near (4.5, 2.97), where the ball covers the bend and the second cone starts, almost
        // upright. Moving one piece opens the joint.
        mesh.Paint(kIvory).At({side * 3.6f, 2.6f, 0.6f}, {0, 0, side * -68}).Cone(0.85f, 0.6f, 2);
        mesh.At({side * 4.5f, 2.97f, 0.6f}).Sphere(0.61f, 10);
        mesh.At({side * 4.7f, 3.7f, 0.6f}, {0, 0, side * -15}).Cone(0.6f, 0.04f, 1.5f);
    }
}

/// A crown and a great white moustache.
void ModelKing(MeshBuilder& mesh) {
    mesh.Paint(kFinishGold).At({0, 2.85f, 0}).Cone(2.35f, 2.55f, 1, 16);
    for (int point = 0; point < 8; ++point) {
        const Vec3 outwards = AngleAxis(45 * static_cast<float>(point), kUp) * kForward;
        // The points begin at 3.25, sunk 0.1 into the band, whose top is at 3.35. Each has a jewel
        // below it in the same direction.
        mesh.Paint(kFinishGold).At(outwards * 2.1f + kUp * 3.85f).Cone(0.55f, 0.05f, 1.2f, 6);
        mesh.Paint(Color::Hex(0xFF4D7E)).At(outwards * 2.45f + kUp * 2.9f).Sphere(0.27f, 6);
    }
    for (const float side : kSides) {
        mesh.Paint(kWhite).At({side * 1.3f, -0.6f, 3.15f}, {0, side * 16, side * -6}, {1.45f, 0.42f, 0.4f}).Sphere(1);
        mesh.At({side * 2.75f, -0.35f, 2.75f}, {0, 0, side * -40}).Cone(0.32f, 0.04f, 1.2f, 8);
    }
}

MeshRenderer& AddPart(SceneObject& parent, const std::string& name, void (*model)(MeshBuilder&),
                      const Vec3& position = {}) {
    // The mesh is shared under the part's name, so a name has to stand for one model function;
    // both fists ask for the same one.
    MeshRenderer& part = AddModel(parent, name, SharedMesh("Boss/" + name, model), PaintedMaterial(), position);
    part.castsShadows = part.receivesShadows = false;
    return part;
}

void AddPod(SceneObject& parent, BossVisual& visual) {
    SceneObject& pod = parent.AddChild("Pod");
    visual.m_Renderer = AddPart(pod, "Hull", ModelHull);
    // The other parts cast no shadow, so the hull's alone stands for the whole boss.
    visual.m_Renderer->castsShadows = true;
    AddPart(pod, "Fittings", ModelFittings);
    AddPart(pod, "Eyes", ModelEyes, kUp * 0.75f);
    AddPart(pod, "Brows", ModelBrows, kUp * 1.6f);
    AddPart(pod, "Jaw", ModelJaw, kUp * -1.4f);
    AddPart(pod, "Rotor", ModelRotor, kUp * (kRadius + 1.7f));

    // This assignment replaces the list, so it comes before the loop that appends the fists.
    visual.m_ColorRenderers = {AddPart(pod, "Belt", ModelBelt)};
    for (const float side : kSides) {
        // The hand is an empty joint with the fist below it, so the clips move the joint and the
        // mesh keeps its own place.
        SceneObject& hand = pod.AddChild(side < 0 ? "HandL" : "HandR", {side * 5.2f, -1.4f, 1.2f});
        visual.m_ColorRenderers.emplace_back(AddPart(hand, "Fist", ModelFist));
    }
    // Each boss carries all three outfits, listed in the same order as the hull materials in
    // `RegisterBoss`.
    visual.m_Outfits = {AddPart(pod, "Rascal", ModelRascal).Object(), AddPart(pod, "Raider", ModelRaider).Object(),
                        AddPart(pod, "King", ModelKing).Object()};
}

}  // namespace

void BuildBoss(SceneObject& root) {
    AddKinematicBody(root).continuous = true;
    // Narrow enough to pass only the middle one of three gates, and deep enough to take in the fists.
    AddTrigger(root, {7, 10, 10}, {0, 4.5f, -2});

    auto& boss = root.Add<BossController>();
    auto& follower = root.Add<SplineFollower>();
    // The controller works through the helper and the helper through the follower, so both links
    // have to be set.
    boss.m_SplineFollower = root.Add<SplineFollowerHelper>();
    boss.m_SplineFollower->follower = follower;

    SceneObject& model = root.AddChild("Model", kUp * kBossMiddle);
    // The parts are modelled facing +z, so the half turn makes the boss look back along the root's
    // forward axis.
    model.SetLocalEulerAngles({0, 180, 0});
    // Brings the hull's radius from 3.4 to 4.08. With its middle at 4.5, it clears the root's
    // origin by about 0.4.
    model.SetLocalScale(Vec3(kScale));
    boss.m_Visual = model.Add<BossVisual>();
    AddPod(model, *boss.m_Visual);
    // Sits on the model, with the pod and its joints already built below it.
    boss.m_Visual->m_Animator = model.Add<Animator>(BossAnimations());
}

}  // namespace hh::content
