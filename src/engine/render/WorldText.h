#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/scene/Component.h"

namespace hh {

/// Text in the world, centred on its object in the x-y plane and read looking along +z. A font size of 10 is one unit.
class WorldText : public Component {
public:
    std::string text;
    float fontSize = 20;
    Color color;
    TextStyle style;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_Slot = -1;
};

}  // namespace hh
