#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace hh {

/// Marks the root of the managers, which outlives scene loads. A later root is destroyed as its scene arrives.
class PersistentObject : public Component {
protected:
    void OnCreate() override;
};

/// Makes the managers when the main scene is started without the boot scene.
class MainSceneLoader : public Component {
public:
    /// Template paths.
    std::vector<std::string> m_UnloadedObjects;

    static bool IsInitialized();
    void CreateUnLoadedObjects();

protected:
    void OnCreate() override;
};

}  // namespace hh
