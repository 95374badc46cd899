#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace hh {

struct RoadSkin {
    /// The catalogue's.
    std::string id;
    /// What the road is on the whole, unless it takes after the colour of play.
    Color color;
    TexturePtr pattern;
};

/// Dresses the road in the chosen skin as its scene loads; in the first if the chosen one no longer exists.
class RoadSkins : public Component {
public:
    std::vector<RoadSkin> skins;

protected:
    void OnCreate() override;
};

}  // namespace hh
