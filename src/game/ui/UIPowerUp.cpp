/*
 * Shows a power-up's remaining time with one tween on the icon's object, which drives the filler
 * from 1 to 0. The tween's completion holds both the callback and the return to the pool.
 */
#include "game/ui/UIPowerUp.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/base/ObjectPool.h"
#include "game/runner/PowerUpsManager.h"

namespace hh {

void UIPowerUp::Init(const PowerUpData& data, Action oncompleteCB) {
    Tween::CancelAll(Object());
    Icon->sprite = data.sprite;
    Filler->fillAmount = 1;
    const float seconds = PowerUpsManager::Instance().GetDurationBasedOnPlayerSpeed(data.duration);
    Tween::Value(Object(), 1, 0, seconds, [this](float left) {
        Filler->fillAmount = left;
    }).OnComplete([this, oncompleteCB = std::move(oncompleteCB)] {
        if (oncompleteCB) oncompleteCB();
        ObjectPool::Instance().ReturnItemToPool(&Object());
    });
}

// Completion::Run makes an early end take the same path as a timeout: the callback, then the
// return to the pool.
void UIPowerUp::Finish() { Tween::CancelAll(Object(), Tween::Completion::Run); }

void UIPowerUp::OnDisable() { Tween::CancelAll(Object()); }

}  // namespace hh
