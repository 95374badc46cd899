/*
 * Throws a set of gem images outwards and then gathers them at a target. Initialize converts the
 * target to local coordinates and launches each gem on two chained moves, and Arrive counts them
 * in. The caller's callback runs on a timer of its own, not on that count.
 */
#include "game/ui/UIGemFragments.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"
#include "game/base/KOB_Utilities.h"
#include "game/feedback/AudioManager.h"

namespace hh {

namespace {

constexpr float kSpreadRadius = 200;
constexpr float kMoveTimeSpread = 0.25f;
constexpr float kCallbackMargin = 0.5f;

}  // namespace

void UIGemFragments::LoadGems() {
    const auto images = Object().GetAllInChildren<Image>(SceneObject::Search::All);
    gems.assign(images.begin(), images.end());
}

void UIGemFragments::Initialize(const SceneObject& target, Action callback) {
    // Worked out once, so the gems fly to where the target stood at the start even if it moves.
    const Vec2 end = Object().Require<UIRect>().ScreenToLocal(KOB_Utilities::GetScreenPosForObject(target));
    for (const float pitch : {0.95f, 1.0f, 1.1f}) AudioManager::Instance().PlayAudioClip("GemExplode", 1, pitch);
    gemTweensCompleted = 0;
    for (const Ref<Image>& gem : gems) Launch(*gem, end);
    // With the default times this is 0.5 + 1 + 0.5 = 2 seconds, while the slowest gem needs 0.5 +
    // 1.25 = 1.75.
    Tween::After(Object(), spreadTime + moveTime + kCallbackMargin, std::move(callback)).Unscaled();
}

void UIGemFragments::Launch(Image& gem, const Vec2& target) {
    Random& random = Random::Shared();
    SceneObject& object = gem.Object();
    // Undoes the last burst, which left the gem switched off at the target.
    gem.SetEnabled(true);
    object.SetLocalPosition({});
    object.SetLocalScale(Vec3(random.RangeF(0.8f, 1.2f)));
    object.SetLocalEulerAngles({0, 0, static_cast<float>(random.Range(-45, 45))});
    // Dropping z from a point in the unit sphere keeps the spread within 200 units of the centre.
    const Vec2 spread = Vec2(random.InsideUnitSphere()) * kSpreadRadius;
    Tween::MoveLocal(object, Vec3(spread, 0), spreadTime)
        .SetEase(Ease::OutCubic)
        .Unscaled()
        .OnComplete([=, this, &gem] {
            // A flight of 0.75 to 1.25 seconds by default, drawn for each gem so that they do not
            // all land together.
            const float seconds = moveTime + Random::Shared().RangeF(-kMoveTimeSpread, kMoveTimeSpread);
            Tween::MoveLocal(gem.Object(), Vec3(target, 0), seconds)
                .SetEase(Ease::InQuad)
                .Unscaled()
                .OnComplete([this, &gem] { Arrive(gem); });
        });
}

void UIGemFragments::Arrive(Image& gem) {
    AudioManager::Instance().PlayAudioClip("GemPickup");
    gem.SetEnabled(false);
    if (++gemTweensCompleted == gems.size()) Object().SetActive(false);
}

}  // namespace hh
