#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace hh {

/// Unturned and at its own size, whatever pose a pooled copy was left in.
inline void PlaceUnder(SceneObject& parent, SceneObject& object, const Vec3& localPosition = {}) {
    object.SetParent(&parent, SceneObject::Keep::LocalPose);
    object.SetLocalPosition(localPosition);
    object.SetLocalRotation({});
    object.SetLocalScale(Vec3(1));
}

/// Depth first, without `parent` itself.
inline void AppendDescendants(const SceneObject& parent, std::vector<Ref<SceneObject>>& list) {
    for (SceneObject* child : parent.Children()) {
        list.emplace_back(child);
        AppendDescendants(*child, list);
    }
}

}  // namespace hh
