#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Templates.h"
#include "game/base/PoolItem.h"
#include "game/base/Tags.h"

namespace hh::content {

/// Gathers the pooled templates. Each area of content has one `Register...` function that `StartGame` calls with it.
class Library {
public:
    /// Registers the template as "Prefabs/<tag>/<name>". Its root gets the tag and the name.
    void AddPooled(std::string_view tag, std::string_view name, Template build, PoolSettings settings = {});
    void AddPooled(GameTags tag, std::string_view name, Template build, PoolSettings settings = {}) {
        AddPooled(GetTagFor(tag), name, std::move(build), settings);
    }

    const std::vector<AssetDetails>& Pooled() const { return m_Pooled; }

private:
    std::vector<AssetDetails> m_Pooled;
};

}  // namespace hh::content
