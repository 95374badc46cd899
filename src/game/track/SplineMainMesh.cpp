/*
 * Rebuilds the mesh when its own spline changes; onDirty is static and reports every spline's
 * changes, so the handler compares splines first.
 */
#include "game/track/SplineMainMesh.h"

#include "engine/scene/SceneObject.h"
#include "engine/spline/SplineMesh.h"
#include "game/track/SplineHelper.h"

namespace hh {

void SplineMainMesh::OnCreate() { MainMesh = Object().Require<SplineMesh>(); }

void SplineMainMesh::OnEnable() { Listen(SplineHelper::onDirty, &SplineMainMesh::SplineHelper_onDirty); }

void SplineMainMesh::SplineHelper_onDirty(SplineHelper* changed) {
    if (changed->spline == MainMesh->spline) MainMesh->Rebuild();
}

}  // namespace hh
