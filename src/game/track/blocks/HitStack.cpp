/*
 * Builds a pile column by column over several frames, holding its objects kinematic under the
 * block, then moves them under the environment generator and lets physics take over. Each object
 * points back to its stack through m_Stack. An object may return to the pool while m_Objects still
 * lists it, so that pointer is compared before an entry is touched.
 */
#include "game/track/blocks/HitStack.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/base/ObjectPool.h"
#include "game/track/ColorChanger.h"
#include "game/track/EnvironmentGenerator.h"

namespace hh::blocks {
namespace {

constexpr float kLostBelowY = -50;

}  // namespace

void HitStackObject::OnCreate() {
    m_Body = Object().Require<RigidBody>();
    m_Renderer = Object().GetInChildren<MeshRenderer>();
}

void HitStackObject::Init(BlockColor bcol) {
    m_Body->SetKinematic(true);  // which drops its velocities
    Object().SetLocalPosition({});
    Object().SetLocalRotation({});
    ChangeColor(bcol);
}

void HitStackObject::ChangeColor(BlockColor color) {
    m_Renderer->material = EnvironmentGenerator::Instance().GetMaterialForBlockColor(color);
}

void HitStackObject::OnTriggerEnter(Collider& other) {
    if (other.Object().HasTag(Tags::kColorChanger)) ChangeColor(other.Object().Require<ColorChanger>().GetChangeCol());
}

void HitStackObject::OnUpdate() {
    // Objects that drop off the track return themselves, whatever their stack is doing.
    if (Object().Position().y < kLostBelowY) ObjectPool::Instance().ReturnItemToPool(&Object());
}

void HitStack::Init(const HitStackDetails& hsd) {
    // The old build has to stop before its objects go back, or it would resume and add more to the
    // new pile.
    m_Building.Stop();
    ReturnObjects();
    m_IsReleased = false;
    m_Building = StartRoutine(Build(hsd));
}

// Takes the details by value, because the routine runs on after Init has returned and the caller's
// object may be gone.
Routine HitStack::Build(HitStackDetails details) {
    for (int row = 0; row < details.lengthCount; ++row) {
        for (int column = 0; column < details.widthCount; ++column) {
            // Places work outwards from the middle: a widthCount of 3 with a gap of 2 gives x = 0,
            // -2, 2, and a widthCount of 4 gives 1, -1, 3, -3.
            AddColumn(details, AlternatingOffset(column, details.widthCount, details.widthGap),
                      AlternatingOffset(row, details.lengthCount, details.lengthGap));
            co_await Wait::Frame();
        }
        co_await Wait::Frame();
    }
    // Nothing is let go until the last column stands, so an unfinished pile cannot topple.
    for (const Ref<HitStackObject>& object : m_Objects) {
        if (!object || object->m_Stack != this) continue;
        object->Object().SetParent(&EnvironmentGenerator::Instance().Object());
        object->m_Body->SetKinematic(false);
    }
    m_IsReleased = true;
}

void HitStack::AddColumn(const HitStackDetails& details, float x, float z) {
    for (int layer = 0; layer < details.heightCount; ++layer) {
        auto& object = ObjectPool::Instance().Take<HitStackObject>(GameTags::Misc, details.objName);
        object.Init(details.blockColor);
        object.m_Stack = this;
        // Keeping the local pose carries over the zero rotation that Init has just set.
        object.Object().SetParent(&Object(), SceneObject::Keep::LocalPose);
        object.Object().SetLocalPosition({x, details.heightGap * static_cast<float>(layer), z});
        object.Object().SetLocalScale(Vec3(1));
        m_Objects.emplace_back(object);
    }
}

void HitStack::ReturnObjects() {
    for (const Ref<HitStackObject>& object : std::exchange(m_Objects, {})) {
        if (object && object->m_Stack == this) ObjectPool::Instance().ReturnItemToPool(&object->Object());
    }
}

void HitStack::ResetToDefaults() {
    // A released pile stays in the world. The next Init takes back what this stack still owns of
    // it.
    if (!m_IsReleased) ReturnObjects();
}

}  // namespace hh::blocks
