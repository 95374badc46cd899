#pragma once

#include "engine/scene/Component.h"

namespace hh::sdk {

class MainThreadExecutor : public Component {
public:
    /// Safe from any thread. Runs the action at once on the main thread, and from another during the next frame.
    static void Execute(Action action);

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace hh::sdk
