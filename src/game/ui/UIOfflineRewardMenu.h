#pragma once

#include "game/ui/UICoinsPanel.h"

namespace hh {

/// The coins earned while away. It stands in for the main menu, and reopens it as it closes.
class UIOfflineRewardMenu : public UICoinsPanel {
public:
    UIOfflineRewardMenu() : UICoinsPanel("OfflineEarnings") {}

    Ref<SceneObject> m_NoThanksButton;
    Ref<SceneObject> m_CollectButton;

    /// Nothing is paid before `Collect`, and `showRV` is ignored.
    void Init(const CoinDetails& cd, bool showRV) override;
    void Collect();
    void Close();

protected:
    void OnRVComplete() override { Close(); }

private:
    void OfferVideoOrClose();

    bool m_IsClosing = false;
};

}  // namespace hh
