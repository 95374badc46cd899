/*
 * Reads a pooled template's name from a data node, checks it, and later takes copies by the stored
 * tag and name.
 */
#include "game/track/Prefab.h"

#include <fmt/core.h>

#include "engine/core/DataNode.h"
#include "engine/scene/Templates.h"
#include "game/base/ObjectPool.h"

namespace hh {

Prefab Prefab::Read(const DataNode& node) { return Read(node, {}); }

Prefab Prefab::Read(const DataNode& node, const Check& check) {
    const std::string name = node.AsString();
    if (const std::string fault = FindFault(name, check); !fault.empty()) node.Fail(fault);
    // The lookup is dereferenced without a test because `FindFault` has already reported an
    // unknown name.
    return {ObjectPool::Instance().FindTemplate(name)->Tag, name};
}

std::string Prefab::FindFault(std::string_view name, const Check& check) {
    const AssetDetails* details = ObjectPool::Instance().FindTemplate(name);
    if (!details) return fmt::format("unknown template \"{}\"", name);
    std::string_view missing;
    // The view is read after the inspection ends, so `check` must return text that outlives
    // `root`, such as a literal.
    if (check) Templates::Inspect(details->path, [&](const SceneObject& root) { missing = check(root); });
    return missing.empty() ? std::string() : fmt::format("template \"{}\" has no {}", name, missing);
}

SceneObject& Prefab::Take() const { return *Ref<SceneObject>(ObjectPool::Instance().GetItemFromPool(tag, name)); }

}  // namespace hh
