/*
 * Init places the pole and lowers the flag again, so a reused checkpoint does not start as
 * reached.
 */
#include "game/track/Checkpoint.h"

#include "engine/scene/SceneObject.h"

namespace hh {

void Checkpoint::Init(const Vec3& localPosition, const Quat& worldRotation) {
    Object().SetLocalPosition(localPosition);
    Object().SetRotation(worldRotation);
    m_Flag->SetActive(false);
}

void Checkpoint::OnCheckpointReached() { m_Flag->SetActive(true); }

}  // namespace hh
