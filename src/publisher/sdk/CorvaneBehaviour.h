#pragma once

#include "engine/scene/Component.h"
#include "publisher/Corvane.h"

namespace hh::sdk {

class AdsManager;

/// Runs the SDK's start-up, which waits for the player's consent, and then drives its modules. The static operations
/// also work in an application that never starts the SDK.
class CorvaneBehaviour : public Component {
public:
    using InitCallback = std::function<void(const CorvaneInitCallbackResult&)>;

    /// Makes the SDK's object, which outlives scene loads.
    static void Create(const PublisherOptions& options);

    /// Empty for a player in no cohort.
    static const std::string& MainCohortName();
    static AdsManager& Ads();
    static bool IsInitFinished();
    /// At once if it has.
    static void WhenInitFinished(InitCallback callback);

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void OnConsent(bool consent);
    void FinishInit(bool consent);
};

}  // namespace hh::sdk
