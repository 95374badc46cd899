/*
 * Takes a coin from the pool, places it on a screen and flies it to a point, where it raises the
 * arrival event and goes back to the pool.
 */
#include "game/ui/UICoinDynamic.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIRect.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"

namespace hh {

namespace {

constexpr float kShortestFlight = 0.5f;
constexpr float kLongestFlight = 0.55f;

}  // namespace

UICoinDynamic& UICoinDynamic::Spawn(SceneObject& screen, const Vec2& position) {
    auto& coin = ObjectPool::Instance().Take<UICoinDynamic>(GameTags::UI, "UI_CoinDynamic");
    KOB_Utilities::SetParentForUIElement(screen, coin.Object());
    coin.Object().SetLocalRotation({});
    coin.Object().Require<UIRect>().SetAnchoredPosition(position);
    return coin;
}

void UICoinDynamic::AnimTo(float x, float y) {
    // The slightly varied flight time keeps coins that leave together from landing in step.
    Tween::MoveLocal(Object(), {x, y, 0}, Random::Shared().RangeF(kShortestFlight, kLongestFlight))
        .SetEase(Ease::InSine)
        .OnComplete([this] {
            EventOnUICoinAnim.Raise();
            ObjectPool::Instance().ReturnItemToPool(&Object());
        });
}

// Without this, a coin switched off in flight could still report an arrival and be returned again.
void UICoinDynamic::OnDisable() { Tween::CancelAll(Object()); }

}  // namespace hh
