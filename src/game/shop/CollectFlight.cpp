/*
 * Shows a gain of one collectible as pieces that scatter around the source and fly to the target.
 * The component registers itself as target and as effect.
 */
#include "game/shop/CollectFlight.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIRect.h"
#include "game/feedback/AudioManager.h"

namespace hh {
namespace {

constexpr float kScatter = 130;
constexpr float kFlightSeconds = 0.6f;
constexpr float kStagger = 0.04f;

}  // namespace

void CollectFlight::OnInitialization(FabricRetailer& retailer) {
    auto& service = *retailer.GetService<CollectibleFxService>();
    service.AddTarget(*this);
    service.AddEffect(*this);
}

void CollectFlight::Play(const ICollectible& collectible, double delta, IFxComponent& source, IFxComponent& target,
                         Action done) {
    // `done` is called on this path too, so a caller that waits for it can go on.
    if (collectible.Id() != collectibleId || delta <= 0) return done();
    AudioManager::Instance().PlayAudioClip("ChaChing");
    const auto& area = Object().Require<UIRect>();
    const Vec2 from = area.PositionOf(source.Root());
    const Vec3 to(area.PositionOf(target.Root()), 0);
    float delay = 0;
    for (const Ref<SceneObject>& piece : pieces) {
        // A piece may still be in flight from an earlier call, whose tweens must not go on moving
        // it.
        Tween::CancelAll(*piece);
        piece->SetActive(true);
        piece->SetLocalPosition(Vec3(from + Vec2(Random::ClockSeeded().InsideUnitSphere()) * kScatter, 0));
        Tween::MoveLocal(*piece, to, kFlightSeconds).SetEase(Ease::InQuad).SetDelay(delay).OnComplete([piece] {
            piece->SetActive(false);
        });
        delay += kStagger;
    }
    // After the loop `delay` is one stagger past the last start: with 5 pieces the last lands at
    // 0.16 + 0.6 = 0.76 s, and `done` runs at 0.8 s.
    Tween::After(Object(), delay + kFlightSeconds, std::move(done));
}

}  // namespace hh
