/*
 * Returns a toast to the pool after a wait, with a new time replacing the one that is running.
 */
#include "game/ui/UINotification.h"

#include "engine/ui/Graphic.h"
#include "game/base/ObjectPool.h"

namespace hh {

void UINotification::OnEnable() { CloseNotificationAfterSeconds(defLifeTime); }

void UINotification::CloseNotificationAfterSeconds(float seconds) {
    // Otherwise the default timer from `OnEnable` would still close a toast that was given longer.
    StopAllRoutines();
    StartRoutine(CloseAfter(seconds));
}

Routine UINotification::CloseAfter(float seconds) {
    co_await Wait::Seconds(seconds);
    ObjectPool::Instance().ReturnItemToPool(&Object());
}

void UIInfoNotification::Initialize(const std::string& info) { infoText->text = info; }

}  // namespace hh
