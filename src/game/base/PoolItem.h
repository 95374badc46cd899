#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace hh {

/// For a component that must forget its last use. Called, on active objects only, as its object goes back to the pool.
class IResetToDefaults {
public:
    virtual ~IResetToDefaults() = default;

    virtual void ResetToDefaults() = 0;
};

struct PoolSettings {
    /// Copies made at start-up. Every five cost the splash screen a frame.
    int minCount = 1;
    /// Destroyed when it is returned.
    bool isSingleUse = false;
    /// Parked far away when it is returned, instead of being switched off.
    bool isActiveAfterReturn = false;
    /// A scene load leaves it alone.
    bool forceReturnOnly = false;
};

/// One pooled template.
struct AssetDetails {
    std::string path;
    std::string Tag;
    std::string Name;
    PoolSettings pi;
};

/// The pool's mark on the root of every copy that it has made.
class PoolItem : public Component {
public:
    const PoolSettings& Settings() const { return m_Details->pi; }
    bool IsIdle() const { return m_Idle; }

private:
    friend class ObjectPool;

    const AssetDetails* m_Details = nullptr;
    Action m_ReturnAction;
    int m_Uses = 0;  // tells an exit animation whether the use that it was ending is already over
    bool m_Idle = true;
    bool m_Resetting = false;
};

}  // namespace hh
