#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace hh {

class DataNode;

/// A pooled template that a data file names.
struct Prefab {
    using Check = bool (*)(const SceneObject& root);

    /// Fails the node unless it names a template of the pool.
    static Prefab Read(const DataNode& node);
    /// The same for a template that must carry a `T`, which the failure calls `component`.
    template <class T>
    static Prefab ReadWith(const DataNode& node, std::string_view component) {
        return Read(node, component, Carries<T>);
    }
    static Prefab Read(const DataNode& node, std::string_view component, Check check);

    /// Why `name` is not a template that passes `check`; empty if it is one.
    static std::string FindFault(std::string_view name, std::string_view component, Check check);
    template <class T>
    static bool Carries(const SceneObject& root) {
        return root.GetInChildren<T>() != nullptr;
    }

    /// A copy from the pool.
    SceneObject& Take() const;

    std::string tag;
    std::string name;
};

}  // namespace hh
