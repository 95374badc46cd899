/*
 * Sends clouds across a screen from a timer, giving each a random size, height, lifetime and
 * drift. A cloud runs two tweens at once, a fade-in and a sideways move, and the end of the move
 * starts the fade-out. A cloud with a PoolItem then goes back to the pool; one without it just
 * stays faded.
 */
#include "game/ui/UICloud.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"

namespace hh {
namespace {

constexpr float kFadeSeconds = 3;
constexpr int kLowestY = -15;
constexpr int kHighestY = 44;

/// A half goes down.
int RoundToTens(int size) { return (size + 4) / 10 * 10; }

}  // namespace

void UICloud::OnEnable() {
    if (isStaticInstantiation) Init(lifetimeStatic, moveXStatic, alphaStatic);
}

void UICloud::Init(float lifetime, float moveX, float alpha) {
    cloud->color.a = 0;
    // Tweens left over from an earlier run would compete with the new ones for alpha and position.
    Tween::CancelAll(Object());
    Tween::Value(Object(), 0, alpha, kFadeSeconds, [this](float value) { cloud->color.a = Clamp01(value); });
    // The drift is relative to where the cloud stands now, so its position must be set before Init
    // is called.
    Tween::MoveLocalX(Object(), Object().LocalPosition().x + moveX, lifetime).OnComplete([this] { Vanish(); });
}

void UICloud::Vanish() {
    Tween::Value(Object(), cloud->color.a, 0, kFadeSeconds, [this](float value) {
        cloud->color.a = value;
    }).OnComplete([this] {
        if (Object().Get<PoolItem>()) ObjectPool::Instance().ReturnItemToPool(&Object());
    });
}

void UICloudCreator::OnUpdate() {
    // The due time begins at 0, so the first update sends a cloud at once.
    if (Time::UnscaledNow() < nextCloudTime) return;
    nextCloudTime = Time::UnscaledNow() + Random::Shared().RangeF(minInterval, maxInterval);
    GenerateCloud();
}

void UICloudCreator::GenerateCloud() {
    auto& cloud = ObjectPool::Instance().Take<UICloud>(GameTags::UI, "UI_Cloud");
    SceneObject& object = cloud.Object();
    KOB_Utilities::SetParentForUIElement(Object(), object);
    object.SetLocalRotation({});

    Random& random = Random::Shared();
    // Sizes become multiples of ten: a draw of 45 gives 40, and 46 gives 50.
    const auto size = static_cast<float>(RoundToTens(random.Range(minSize, maxSize + 1)));
    object.Require<UIRect>().sizeDelta = Vec2(size);
    object.SetLocalPosition({0, static_cast<float>(random.Range(kLowestY, kHighestY + 1)), 0});
    const float lifetime = random.RangeF(minLifetime, maxLifetime);
    const float moveX = random.RangeF(minMoveX, maxMoveX);
    // Small clouds are fainter, as if far away.
    cloud.Init(lifetime, moveX, KOB_Utilities::GetLinearlyInterpolatedYForX(size, 20, 0.4f, 60, 1, false));
}

}  // namespace hh
