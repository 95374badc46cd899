#pragma once

#include "engine/scene/Component.h"
#include "game/base/BlockColor.h"

namespace hh {

class MeshRenderer;

/// Keeps the shared material of the first renderer at or below its object in the colour that the character carries.
class EnvironmentColorChanger : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Apply(BlockColor color);

    Ref<MeshRenderer> m_Renderer;
};

}  // namespace hh
