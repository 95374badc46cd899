/*
 * Keeps a fill bar in step with the fever gauge. Added pieces raise it through UpdateProgress, a
 * hit slides it to the gauge's new level in red, and a fever drains it to empty. A flag for each
 * slide marks it as running, and while either is set added pieces leave the bar alone. Both slides
 * are tweens on this object, so one cancel reaches them.
 */
#include "game/ui/UIFeverModeBar.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/flow/GameManager.h"
#include "game/runner/PlayerController.h"
#include "game/track/EndGameInit.h"

namespace hh {

namespace {

constexpr float kShownAbove = 0.2f;
constexpr float kCancelSeconds = 1;
constexpr Color kCancelColor{1, 0, 0, 1};

}  // namespace

void UIFeverModeBar::OnEnable() {
    Listen(PlayerController::onStackPieceAdded, [this](const StackPieceInfo& piece) {
        if (!feverInProgress && !cancelInProgress && !piece.ignoreForFeverMode) UpdateProgress();
    });
    Listen(PlayerController::onWrongStackPieceHit, &UIFeverModeBar::Cancel);
    Listen(PlayerController::onHitObstacle, &UIFeverModeBar::Cancel);
    Listen(GameManager::onStackObstacleHit, &UIFeverModeBar::Cancel);
    Listen(GameManager::onFeverMode, &UIFeverModeBar::OnFeverMode);
    Listen(EndGameInit::onEndGameStart, &UIFeverModeBar::Hide);
    fmp = GameManager::Instance().GetFeverModeParams();
    FillerBar->fillAmount = 0;
    // Clears what an earlier use left behind. It has to come before the fever check, or it would
    // stop the display that the check starts.
    Hide();
    // A fever from the menu's offer begins before the run does.
    if (GameManager::Instance().IsFeverMode()) OnFeverMode(true);
}

void UIFeverModeBar::UpdateProgress() {
    FillerBar->color = feverModeFillUpCol;
    FillerBar->fillAmount = GameManager::Instance().GetCurrFeverModeProgress();
    if (FillerBar->fillAmount > kShownAbove) MainContainer->SetActive(true);
}

// Starts from the fill now on screen and returns the tween, so that the caller can add its own
// ease and completion.
Tween UIFeverModeBar::SlideTo(float fill, float seconds, const Color& color) {
    FillerBar->color = color;
    return Tween::Value(Object(), FillerBar->fillAmount, fill, seconds,
                        [this](float value) { FillerBar->fillAmount = value; });
}

void UIFeverModeBar::Cancel() {
    // A further hit during the one-second slide does not restart it.
    if (cancelInProgress) return;
    cancelInProgress = true;
    SlideTo(GameManager::Instance().GetCurrFeverModeProgress(), kCancelSeconds, kCancelColor)
        .SetEase(Ease::OutSine)
        .OnComplete([this] {
            MainContainer->SetActive(false);
            cancelInProgress = false;
        });
}

void UIFeverModeBar::OnFeverMode(bool on) {
    if (!on) {
        // Running the completions lets the drain's own handler clear its flag, stop the effect and
        // hide the bar when a fever ends early.
        Tween::CancelAll(Object(), Tween::Completion::Run);
        return;
    }
    if (!MainContainer->IsActiveSelf()) {
        // Shown here because UpdateProgress does so only above a fifth, and a fever must show its
        // bar at any level.
        MainContainer->SetActive(true);
        UpdateProgress();
    }
    if (feverInProgress) return;
    feverInProgress = true;
    FeverFX->Play();
    // The drain lasts the whole `TotalTime` whatever the fill: a bar at 0.6 just empties more
    // slowly than a full one.
    SlideTo(0, fmp.TotalTime, feverModeDrainCol).OnComplete([this] {
        feverInProgress = false;
        FeverFX->Stop();
        MainContainer->SetActive(false);
    });
}

void UIFeverModeBar::Hide() {
    // Reset by hand, since the cancel below does not ask for the completions that would do it.
    cancelInProgress = feverInProgress = false;
    FeverFX->Stop();
    MainContainer->SetActive(false);
    Tween::CancelAll(Object());
}

}  // namespace hh
