#pragma once

#include <string_view>

#include "publisher/qel/QelEventData.h"
#include "publisher/sdk/SharedEvent.h"

/// The plug-in's thirteen events. Impressions reach their handlers at once, on the Java thread; the rest during the
/// next update of `QelEventExecutor`, and they go to the handlers that were subscribed when they arrived.
namespace hh::QelSdkCallbacks {

template <class... HiddenArgs>
struct FormatEvents {
    sdk::SharedEvent<const QelAdInfo&> OnAdLoaded;
    sdk::SharedEvent<const QelErrorInfo&> OnAdLoadFailed;
    sdk::SharedEvent<const QelAdInfo&> OnAdDisplayed;
    sdk::SharedEvent<const QelAdInfo&> OnAdClicked;
    sdk::SharedEvent<const QelAdInfo&> OnAdImpression;
    sdk::SharedEvent<HiddenArgs...> OnAdHidden;

    void Unsubscribe(const Owner* owner) {
        for (auto* event : {&OnAdLoaded, &OnAdDisplayed, &OnAdClicked, &OnAdImpression}) event->Unsubscribe(owner);
        OnAdLoadFailed.Unsubscribe(owner);
        OnAdHidden.Unsubscribe(owner);
    }
};

/// With whether it succeeded.
inline sdk::SharedEvent<bool> OnSdkInitialized;
inline FormatEvents<const QelAdInfo&> Interstitial;
/// Its `OnAdHidden` also says whether to reward the player.
inline FormatEvents<bool, const QelAdInfo&> Rewarded;

/// Raises the event that the JSON object names. Throws if the text cannot be decoded.
void ForwardEvent(std::string_view eventPropsStr);

}  // namespace hh::QelSdkCallbacks
