#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/scene/Component.h"
#include "engine/scene/EnabledList.h"

namespace hh {

/// Text in the world, centred on its object in the x-y plane and read looking along +z. A font size of 10 is one unit.
class WorldText : public Component {
public:
    std::string text;
    float fontSize = 20;
    Color color;
    TextStyle style;

    /// In the object's space. Set again only when the text or its size has changed.
    const TextLayout& Layout();

    static EnabledList<WorldText>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TextLayout m_Layout;
    std::string m_LaidOutText;
    float m_LaidOutSize = 0;
    int m_Slot = -1;
};

}  // namespace hh
