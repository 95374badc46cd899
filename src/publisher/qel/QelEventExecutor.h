#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

namespace hh {

/// Runs on the main thread, once a frame, what the Java thread has queued. The queue does not depend on the component.
class QelEventExecutor : public Component {
public:
    static constexpr std::string_view ExecutorName = "QelEventExecutor";

    static void InitializeIfNeeded();
    /// Safe from any thread. The action is skipped if it has a receiver that has died by then.
    static void ExecuteOnMainThread(Action action, std::optional<Handle> receiver = {});

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    static inline Ref<QelEventExecutor> _instance;
};

}  // namespace hh
