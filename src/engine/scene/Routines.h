#pragma once

#include "engine/scene/Component.h"

namespace hh {

/// Resumes routines, in the order in which they were started. Internal to the engine.
class Routines {
public:
    enum class Step { AfterUpdate, EndOfFrame };

    static RoutineHandle Start(Component& owner, Routine routine);
    static void Resume(Step step);

    /// Changes whenever the component's routines are to stop.
    static std::uint32_t EpochOf(const Component& component);
};

}  // namespace hh
