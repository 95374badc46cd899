#pragma once

#include "engine/scene/Component.h"

namespace hh {

class MeshRenderer;

/// Fades in as the character comes up to it, and goes back to the pool once it has been passed.
class Rainbow : public Component {
public:
    Ref<MeshRenderer> arc;

protected:
    void OnUpdate() override;
};

}  // namespace hh
