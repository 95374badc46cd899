/*
 * Shows the kick's power during the tapping run and rates it at the finish line. While `isInit`
 * holds, each update copies the gauge from the game manager; crossing the line freezes it, so the
 * praise and the bar rest on the same value. The kick then returns the object to the pool.
 */
#include "game/finish/UITapTapSlider.h"

#include "engine/ui/Graphic.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/runner/PlayerController.h"
#include "game/track/FinishBlock.h"
#include "packages/localization/Localization.h"

namespace hh {

namespace {

constexpr int kTapsWithHint = 3;

}  // namespace

std::string_view UITapTapSlider::RatingKey(float fill) {
    // The lower two bounds are inclusive and the rest exclusive: 0.5 is still "nice", but 0.8 is
    // already "awesome".
    if (fill <= 0.25f) return {};
    if (fill <= 0.5f) return "nice";
    if (fill < 0.8f) return "great";
    if (fill < 0.9f) return "awesome";
    return fill < 0.975f ? "fantastic" : "perfect";
}

void UITapTapSlider::OnEnable() {
    Listen(FinishBlock::onFinishLineCrossed, &UITapTapSlider::OnFinishLineCrossed);
    Listen(PlayerController::onStackKicked, [this](int) { ObjectPool::Instance().ReturnItemToPool(&Object()); });
}

void UITapTapSlider::Init() {
    isInit = true;
    tapCount = 0;
    rewardText->text.clear();
    rewardText->Object().SetActive(false);
    TapHelper->SetActive(true);
}

void UITapTapSlider::OnUpdate() {
    if (isInit) fillAmt = GameManager::Instance().GetCurrEndGameAmt();
    const float heat = Clamp01(fillAmt);
    FillImg->fillAmount = fillAmt;
    // Runs from green to red: a fill of 0.3 gives 0.3 red and 0.7 green.
    FillImg->color = {heat, 1 - heat, 0, 1};
}

void UITapTapSlider::Tap() {
    GameManager::Instance().EndGameTap();
    onTapTap.Raise(fillAmt);
    // The hint goes with the fourth tap.
    if (++tapCount > kTapsWithHint) TapHelper->SetActive(false);
}

void UITapTapSlider::OnFinishLineCrossed() {
    isInit = false;
    const std::string_view key = RatingKey(fillAmt);
    rewardText->text = key.empty() ? std::string() : Translate(key);
    rewardText->Object().SetActive(true);
}

}  // namespace hh
