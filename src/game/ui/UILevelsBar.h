#pragma once

#include "engine/scene/Component.h"

namespace hh {

class Image;

/// One tile for each level of the current stage, over a bar that reaches the current one.
class UILevelsBar : public Component {
public:
    Ref<SceneObject> LevelsParent;
    Ref<Image> FillImg;

    void Init();

protected:
    void OnEnable() override;

private:
    /// Spreads the tiles so that the first and the last sit on the ends of the bar.
    SceneObject& AddTile(int index);
    /// The share of the bar up to the tile at `index`.
    float FillAt(int index) const;
    void OnLevelFinished(int level);

    int startlevel = 1;
    int m_LevelCount = 0;
};

}  // namespace hh
