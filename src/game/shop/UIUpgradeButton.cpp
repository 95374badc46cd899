/*
 * Shows the price of an upgrade's next level and sells it for coins or a rewarded video. Refresh
 * works out the button's whole look from the upgrade manager and from whether a video is ready, so
 * each event that may change either one simply calls it. The video route runs from a question
 * through the video to a delayed free level. A separate image listens to the same upgrade event
 * and flashes for its own type.
 */
#include "game/shop/UIUpgradeButton.h"

#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/base/ABTestManager.h"
#include "game/base/ObjectPool.h"
#include "game/progress/IncrementalManager.h"
#include "game/ui/UIComponentAnimator.h"
#include "game/ui/UIConfirmMenu.h"
#include "packages/localization/Localization.h"
#include "publisher/Corvane.h"

namespace hh {
namespace {

constexpr Color kUnaffordable{0.5f, 0.5f, 0.5f, 1};
constexpr float kOthersRefreshDelay = 0.25f;
constexpr float kVideoRewardDelay = 0.5f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kFlashScale = 2;

}  // namespace

void UIUpgradeButton::OnCreate() {
    const ABTestManager& flags = ABTestManager::Instance();
    // The offline upgrade needs its flag on to stay visible, while the max score upgrade needs the
    // other flag off.
    if ((Type == UpgradeType::Offline && !flags.IncrementalOfflineEarnings) ||
        (Type == UpgradeType::MaxScore && flags.MultiplierWall)) {
        Object().SetActive(false);
    }
}

void UIUpgradeButton::OnEnable() {
    Refresh();
    Listen(onUpgradeTabSelected, [this](UpgradeType) { Refresh(); });
    Listen(IncrementalManager::onUpgradeType, &UIUpgradeButton::OnUpgraded);
    Corvane::SubscribeOnRewardedVideoLoaded(this, [this](bool) { Refresh(); });
}

// This subscription is not made through Listen and is ended by hand; left in place, it could still
// call Refresh on a disabled button.
void UIUpgradeButton::OnDisable() { Corvane::UnSubscribeOnRewardedVideoLoaded(this); }

void UIUpgradeButton::Refresh() {
    const IncrementalManager& upgrades = IncrementalManager::Instance();
    UpgradeAmtText->text = std::to_string(upgrades.GetNextUpgradeCostFor(Type));
    TitleText->text = upgrades.GetUpgradeTextFor(Type);

    const bool affordable = upgrades.IsNextUpgradeAvailableFor(Type);
    // A video is offered only to a player who is short of coins. With neither coins nor a video,
    // the button shows its price in grey and cannot be pressed.
    const bool offersVideo = !affordable && Corvane::IsRewardedVideoAvailable();
    UpgradeBtn->interactable = affordable || offersVideo;
    RVOption->SetActive(offersVideo);
    DefaultOption->SetActive(!offersVideo);
    AvailableFX->SetActive(affordable);
    TapHint->SetActive(affordable);
    AvailableAnim->SetEnabled(affordable);
    // Puts the size back to 1, in case the animator was switched off partway through a change of
    // scale.
    if (!affordable) AvailableAnim->Object().SetLocalScale(Vec3(1));
    UpgradeBtnImg->color = affordable ? upgrades.GetColorForUpgrade(Type) : kUnaffordable;
}

void UIUpgradeButton::OnUpgraded(UpgradeType type) {
    if (type == Type) {
        Refresh();
    } else {
        // The other buttons redraw too, a quarter of a second later, since the coins just spent
        // may have put their next level out of reach.
        Tween::After(Object(), kOthersRefreshDelay, [this] { Refresh(); });
    }
}

void UIUpgradeButton::OnClickUpgrade() {
    IncrementalManager& upgrades = IncrementalManager::Instance();
    // Asked again at the click, because the coins or the video may have changed since the last
    // Refresh. Coins take precedence over a video.
    if (upgrades.IsNextUpgradeAvailableFor(Type)) {
        upgrades.UpgradeFor(Type, false, [this](bool) {
            // Three purchases in a row bring the count from 0 to 3, and GrantFreeLevel sets it
            // back to 0.
            Settings::SetInt(kStreakKey, SaturatingAdd(Settings::GetInt(kStreakKey), 1));
            Refresh();
        });
    } else if (Corvane::IsRewardedVideoAvailable()) {
        OfferVideo();
    }
}

void UIUpgradeButton::OfferVideo() {
    auto& question = ObjectPool::Instance().Take<UIConfirmMenu>(GameTags::UI, "UI_ConfirmMenu");
    question.Init(Translate("out_of_coins"), Translate("watch_ad_upgrade_msg"),
                  [self = Ref<UIUpgradeButton>(this)](bool yes) {
                      // The answer arrives later, so the reference is tested before it is used.
                      if (yes && self) self->WatchVideo();
                  });
}

void UIUpgradeButton::WatchVideo() {
    const auto onWatched = [this](bool rewarded) {
        // A video that ends without a reward changes nothing, neither the level nor the streak.
        if (rewarded) Tween::After(Object(), kVideoRewardDelay, [this] { GrantFreeLevel(); });
    };
    Corvane::ShowRewardedVideo(this, onWatched, "RVIncremental");
}

void UIUpgradeButton::GrantFreeLevel() {
    IncrementalManager::Instance().UpgradeFor(Type, true);
    Settings::SetInt(kStreakKey, 0);
    Refresh();
}

void UIUpgradeFX::OnCreate() {
    fxImg = Object().Require<Image>();
    defScale = Object().LocalScale();
    defCol = IncrementalManager::Instance().GetColorForUpgrade(type);
    fxImg->color = defCol;
    fxImg->SetEnabled(false);
}

void UIUpgradeFX::OnEnable() { Listen(IncrementalManager::onUpgradeType, &UIUpgradeFX::OnUpgraded); }

void UIUpgradeFX::OnUpgraded(UpgradeType upgraded) {
    if (upgraded != type) return;
    fxImg->SetEnabled(true);
    // An interrupted flash leaves the image partly grown and faded, so each one starts again from
    // the stored colour and scale.
    fxImg->color = defCol;
    Object().SetLocalScale(defScale);
    // Without this, a second upgrade 0.3 seconds after the first would have its image hidden 0.2
    // seconds into the flash, when the older tween completes.
    Tween::CancelAll(Object());
    Tween::Scale(Object(), defScale * kFlashScale, kFlashSeconds).SetEase(Ease::OutCubic);
    Tween::Value(Object(), 1, 0, kFlashSeconds, [this](float alpha) { fxImg->color.a = alpha; })
        .SetEase(Ease::OutCubic)
        .OnComplete([this] { fxImg->SetEnabled(false); });
}

}  // namespace hh
