#pragma once

#include "engine/scene/Component.h"

namespace hh {

/// Swaps part of a platform for a plain one on boss levels. The boss keeps to the main spline and throws its tiles
/// across the whole width, so it needs unbroken road there.
class BossLevelVariant : public Component {
public:
    Ref<SceneObject> ordinaryPart;
    Ref<SceneObject> bossPart;

protected:
    void OnEnable() override;
};

}  // namespace hh
