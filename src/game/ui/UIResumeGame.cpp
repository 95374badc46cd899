/*
 * Turns the resume button into a countdown, then ramps the time scale from 0 to 1. The waits and
 * the ramp use real time, because scaled time does not advance at 0.
 */
#include "game/ui/UIResumeGame.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"

namespace hh {
namespace {

constexpr int kCountFrom = 3;
constexpr float kRampSeconds = 1.5f;

}  // namespace

void UIResumeGame::Initialize() {
    ResumeButtonObj->SetActive(true);
    CountDownObj->SetActive(false);
    CountdownText->text = std::to_string(kCountFrom);
}

void UIResumeGame::ResumeGame() {
    ResumeButtonObj->SetActive(false);
    CountDownObj->SetActive(true);
    StartRoutine(CountDown());
}

Routine UIResumeGame::CountDown() {
    // Initialize already shows 3, so the loop shows 2, 1 and then nothing, one second apart. The
    // ramp follows after three seconds and ends at 4.5.
    for (int left = kCountFrom - 1; left >= 0; --left) {
        co_await Wait::RealSeconds(1);
        CountdownText->text = left > 0 ? std::to_string(left) : std::string();
    }
    Tween::Value(Object(), 0, 1, kRampSeconds, Time::SetScale).Unscaled().OnComplete([this] {
        // The resuming state lasts until the game is back at full speed, not just until the count
        // ends.
        GameManager::Instance().SetResuming(false);
        ObjectPool::Instance().ReturnItemToPool(&Object());
    });
}

}  // namespace hh
