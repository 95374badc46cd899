/*
 * Plays a mediation layer that calls its listeners from within the calls made to it, so a caller
 * must expect the answer before its own call returns. Initializing a format goes straight on to
 * its first load, and the closing of a card starts the next load, which keeps the cycle going
 * without a request from outside.
 */
#include "publisher/standins/LocalMediation.h"

#include "engine/scene/Templates.h"
#include "publisher/qel/QelSdkInitializer.h"
#include "publisher/standins/AdCard.h"

namespace hh {

void LocalMediation::Initialize(bool consent, bool isCcpaApplicable, Action sdkInitialized) {
    QelSdkInitializer::SetupSdk(QelSdkInitializationMode::WithMediation, consent, isCcpaApplicable);
    // Set before the callback, so that `IsSdkInitialized` is already true inside it.
    m_IsInitialized = true;
    sdkInitialized();
}

void LocalMediation::SetConsent(bool consent, bool isCcpaApplicable) {
    QelSdkInitializer::ApplyConsent(consent, isCcpaApplicable);
}

void LocalMediation::ShowBanner(const std::function<void(float)>& onDisplayed) {
    if (!m_HasFill) return;
    // The banner is built once. Later calls only report its height again.
    if (!m_Banner) {
        m_Banner = Templates::Instantiate(kBannerPath);
        m_Banner->KeepAcrossScenes();
    }
    onDisplayed(kBannerHeight);
}

sdk::AdInfo LocalMediation::InfoOf(sdk::AdFormat format) {
    return {
        .networkName = "LOCAL", .revenue = AdCard::NominalRevenue(format), .creativeId = AdCard::CreativeId(format)};
}

sdk::IAdListener& LocalMediation::ListenerOf(sdk::AdFormat format) const {
    return format == kRewardedVideo ? m_Listeners.rewardedVideo : m_Listeners.interstitial;
}

void LocalMediation::InitializeFormat(sdk::AdFormat format) {
    ListenerOf(format).OnInitialized();
    Load(format);
}

void LocalMediation::Load(sdk::AdFormat format) {
    sdk::IAdListener& listener = ListenerOf(format);
    listener.OnLoadStarted();
    m_HasFill ? listener.OnLoaded() : listener.OnLoadFailed();
}

bool LocalMediation::Show(sdk::AdFormat format) {
    AdCard& card = AdCard::Open(format);
    card.onClicked.Subscribe(this, [this, format] { ListenerOf(format).OnClicked(); });
    card.onClosed.Subscribe(this, [this, format](bool watched) {
        // Comes before the reload, so that the listener hears the end of one ad before the
        // `OnLoadStarted` of the next.
        ListenerOf(format).OnDismissed(watched);
        Load(format);
    });
    ListenerOf(format).OnImpression(GetMediationType());
    ListenerOf(format).OnReviewed(AdCard::CreativeId(format));
    return true;
}

}  // namespace hh
