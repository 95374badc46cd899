#pragma once

#include "engine/scene/Component.h"

namespace hh {

class SplineHelper;
class SplineMesh;

/// Keeps the `SplineMesh` on its object in step with its spline.
class SplineMainMesh : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void SplineHelper_onDirty(SplineHelper* changed);

    Ref<SplineMesh> MainMesh;
};

}  // namespace hh
