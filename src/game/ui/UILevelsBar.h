#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace hh {

class Image;
class UILevelProgressTile;

/// One tile for each level of the current stage, over a bar that reaches the current one.
class UILevelsBar : public Component {
public:
    Ref<SceneObject> LevelsParent;
    Ref<Image> FillImg;

    void Init();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReturnTiles();
    /// Spreads the tiles so that the first and the last sit on the ends of the bar.
    void AddTile(int index);
    float FillAt(int level) const;
    void OnLevelFinished(int level);

    std::vector<Ref<UILevelProgressTile>> tiles;
    int startlevel = 1;
    int m_LevelCount = 0;
};

}  // namespace hh
