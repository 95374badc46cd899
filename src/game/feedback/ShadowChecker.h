#pragma once

#include "engine/scene/Component.h"

namespace hh {

/// Switches off the shadows of the `Light` on its object if its first seconds run too slowly.
class ShadowChecker : public Component {
protected:
    void OnUpdate() override;

private:
    int frameCounter = 0;
    double timeCounter = 0;
    bool flag = false;  // the test has run
};

}  // namespace hh
