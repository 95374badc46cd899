#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/base/PoolItem.h"
#include "game/progress/InGameItem.h"

namespace hh {

class Button;
class Image;
class Text;

/// Every character as a tile.
class UIBallSelectMenu : public Component, public IResetToDefaults {
public:
    /// Its children are the tiles.
    Ref<SceneObject> BallsTransform;

    void Initialize();
    void CloseMenu();
    void ResetToDefaults() override;
};

class UIBallSelector : public Component {
public:
    /// With the character's id.
    static inline Event<const std::string&> onBallSelected;

    Ref<Image> BallIcon;
    Ref<SceneObject> BoughtIcon;
    Ref<Image> SelectedIndicator;
    Ref<SceneObject> BuyButtonObj;
    Ref<Button> BuyButton;
    Ref<Text> BallCostText;

    void Initialize(const InGameItem& entry);
    void SelectBall();
    void UnSelectBall();
    void UnlockBall();

protected:
    void OnEnable() override;

private:
    bool IsUnlocked() const;
    bool IsAffordable() const;
    void RefreshLock();

    InGameItem _bd;
};

/// An icon that can run through all the characters.
class UICurrentBallIcon : public Component {
public:
    Ref<Image> BallIcon;

    /// The icon does not follow the selection.
    void UpdateIcon() {}
    /// Endless.
    Routine CycleTrhoughBalls();

protected:
    void OnDisable() override { StopAllRoutines(); }
};

}  // namespace hh
