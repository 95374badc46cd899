#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

// Components that say what a piece of scenery is, and do nothing by themselves.
namespace hh {

class SplineHelper;

class LPWWaterChunk : public Component {};

/// On an ambient particle effect.
class EnvParticle : public Component {};

class TempWaterGen : public Component {
public:
    void GenWater() {}
};

class ArtController : public Component {
public:
    void Init(SplineHelper* /*mainSpline*/, const std::vector<std::string>& /*templateNames*/) {}
};

class BackgroundArt : public Component {
public:
    void Init() {}
};

class PlayerPlaceholderBlock : public Component {
public:
    Ref<SceneObject> placeholder;

    void Initialize(SceneObject& playerObj) { playerObj.SetPosition(placeholder->Position()); }
};

}  // namespace hh
