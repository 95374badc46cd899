#pragma once

#include "game/base/ObjectPool.h"

namespace hh {

/// Returns the pooled elements that hang anywhere below `parent`. A screen must do this for what it has taken: once it
/// is switched off, a scene load no longer finds them, and they would show up again with it.
inline void ReturnPooledElements(const SceneObject& parent) {
    for (const PoolItem* element : parent.GetAllInChildren<PoolItem>(SceneObject::Search::All)) {
        if (&element->Object() != &parent) ObjectPool::Instance().ReturnItemToPool(&element->Object());
    }
}

}  // namespace hh
