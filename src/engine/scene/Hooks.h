#pragma once

#include "engine/scene/Component.h"

namespace hh {

/// Calls components' hooks at the right moments. Internal to the engine.
class Hooks {
public:
    enum List { Update, LateUpdate, PhysicsStep };

    static void Create(Component& component);
    /// Enables or disables the component if its switches and its object's now ask for that.
    static void Sync(Component& component);
    static void Destroy(Component& component);

    static void RunFirstFrames();
    static void Run(List list);
    /// For good: the component does not override that hook.
    static void Leave(Component& component, List list);

private:
    static void JoinLists(Component& component);
};

}  // namespace hh
