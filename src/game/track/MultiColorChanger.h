#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/base/BlockColor.h"

namespace hh {

class ColorChanger;

/// The gates that stand side by side on one platform.
class MultiColorChanger : public Component {
public:
    std::vector<Ref<ColorChanger>> m_ColorChangers;

    int ColorChangerCount() const { return static_cast<int>(m_ColorChangers.size()); }
    /// One gate takes the primary colour and the rest take the others, which repeat if there are too few. One shared
    /// draw a gate.
    void Init(BlockColor primaryColor, const std::vector<BlockColor>& otherColors, int sectionID);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void GameManager_onFeverMode(bool isOn);

    std::vector<Ref<ColorChanger>> m_AuthoredOrder;
    BlockColor m_PrimaryColor = BlockColor::Color1;
};

}  // namespace hh
