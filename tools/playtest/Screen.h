#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace hh {
class SceneObject;
}

namespace hh::playtest {

/// What a person sees of the UI at one moment.
struct Screen {
    struct Control {
        Ref<SceneObject> object;
        Vec2 position;  // where a finger reaches it
    };

    static Screen Look();

    bool Shows(std::string_view canvas) const;
    const Control* Find(std::string_view name) const;
    /// The canvases' names, joined.
    std::string Title() const;

    std::vector<std::string> canvases;
    /// Those that would take a tap now.
    std::vector<Control> controls;
    /// The level's multiplier, while it is shown.
    std::optional<float> multiplier;
};

}  // namespace hh::playtest
