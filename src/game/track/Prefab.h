#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace hh {

class DataNode;

/// A pooled template that a data file names.
struct Prefab {
    /// Names the component that a template lacks; empty if it lacks none.
    using Check = std::function<std::string_view(const SceneObject& root)>;

    /// Fails the node unless it names a template of the pool.
    static Prefab Read(const DataNode& node);
    /// The same for a template that must also pass `check`.
    static Prefab Read(const DataNode& node, const Check& check);

    /// Why `name` is not a template that passes `check`; empty if it is one.
    static std::string FindFault(std::string_view name, const Check& check);

    /// A copy from the pool.
    SceneObject& Take() const;

    std::string tag;
    std::string name;
};

}  // namespace hh
