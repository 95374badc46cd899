#pragma once

#include "engine/scene/Component.h"

namespace hh {

/// Switches off the shadows of the `Light` on its object if its first seconds run too slowly.
class ShadowChecker : public Component {
protected:
    void OnUpdate() override;

private:
    int m_Frames = 0;
    double m_Seconds = 0;
    bool m_Tested = false;
};

}  // namespace hh
