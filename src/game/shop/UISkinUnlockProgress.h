#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace hh {

class DelayedUI;
class ICollectible;
class Image;
class Text;

/// Fills the picture of the skin that won levels are earning, and offers it for a video once it is full.
class UISkinUnlockProgress : public Component {
public:
    Ref<Image> BaseImg;
    Ref<Image> ProgImg;
    Ref<Text> ProgText;
    Ref<SceneObject> ProgTextCont;
    Ref<SceneObject> RVUnlocker;
    Ref<Image> RVFiller;
    Ref<DelayedUI> MissOutUI;
    Ref<Image> Rayburst;

    /// Progress runs from 0 to 1. Exactly one of the three actions is called; `onAutoLoad` if the meter is not full.
    void Init(const ICollectible& skin, float prevProg, float currProg, Action onUnlockSuccess, Action onMissOut,
              Action onAutoLoad);
    void OnUnlockClick();
    void OnMissOutClick();

private:
    void ShowProgress(float progress);
    void EnableUnlock();
    /// Whether the offer was still open; it no longer is.
    bool CloseOffer();
    void MissOut(const std::string& reason);

    Action unlockDelegate;
    Action missoutDelegate;
    bool m_IsOffering = false;
};

}  // namespace hh
