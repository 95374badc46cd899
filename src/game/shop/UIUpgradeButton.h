#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/progress/UpgradeData.h"

namespace hh {

class Button;
class Image;
class Text;
class UIComponentAnimator;

/// Sells the next level of one upgrade for coins or, to a player who has too few, for a video.
class UIUpgradeButton : public Component {
public:
    /// The setting that counts the upgrades bought with coins since the last one that a video paid for.
    static constexpr std::string_view kStreakKey = "RVUPGSTREAK";

    static inline Event<UpgradeType> onUpgradeTabSelected;

    UpgradeType Type{};
    Ref<Text> TitleText;
    Ref<Text> UpgradeAmtText;
    Ref<Button> UpgradeBtn;
    Ref<Image> UpgradeBtnImg;
    Ref<SceneObject> AvailableFX;
    Ref<SceneObject> TapHint;
    Ref<UIComponentAnimator> AvailableAnim;
    Ref<SceneObject> RVOption;
    Ref<SceneObject> DefaultOption;

    void OnClickUpgrade();
    void OnClickTab() { SelectTab(Type); }
    static void SelectTab(UpgradeType type) { onUpgradeTabSelected.Raise(type); }
    /// All the upgrades are on show at once, so no tab is ever the active one.
    void SetActiveTab(bool /*active*/) {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void OnUpgraded(UpgradeType type);
    void OfferVideo();
    void WatchVideo();
    void GrantFreeLevel();
};

/// An image over an upgrade's button that flashes when that upgrade is bought.
class UIUpgradeFX : public Component {
public:
    UpgradeType type{};

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnUpgraded(UpgradeType upgraded);

    Vec3 defScale{1};
    Ref<Image> fxImg;
    Color defCol;
};

}  // namespace hh
