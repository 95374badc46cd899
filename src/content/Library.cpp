/*
 * Registers pooled templates under paths made from tag and name, and records the same details for
 * the pool.
 */
#include "content/Library.h"

#include <fmt/core.h>

namespace hh::content {

void Library::AddPooled(std::string_view tag, std::string_view name, Template build, PoolSettings settings) {
    const std::string path = fmt::format("Prefabs/{}/{}", tag, name);
    if (Templates::Exists(path)) throw AssetError(path, "is registered twice");
    Templates::Register(path, [tag = std::string(tag), build = std::move(build)](SceneObject& root) {
        build(root);
        // Set after `build`, so it replaces a tag that `build` gave the root.
        root.SetTag(tag);
    });
    m_Pooled.push_back({path, std::string(tag), std::string(name), settings});
}

}  // namespace hh::content
