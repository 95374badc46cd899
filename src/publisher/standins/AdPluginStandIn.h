#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "publisher/sdk/AnalyticsEvents.h"

namespace hh {

/// Stands in for the ad network's Java plug-in, whose class it registers as it is created. Its ads are `AdCard`s.
///
/// Like the real one it answers from a thread of its own. The main thread waits for that thread in the late update, so
/// that every event falls into a known frame and a headless run repeats exactly.
class AdPluginStandIn : public Component {
public:
    /// Without fill, every load fails.
    explicit AdPluginStandIn(bool hasFill);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    class Plugin;

    void OpenCard(sdk::AdFormat format);

    /// Shared with the Java class, which outlives this component.
    std::shared_ptr<Plugin> m_Plugin;
};

}  // namespace hh
