#pragma once

#include "engine/scene/Component.h"

namespace hh {

class Text;

/// Counts down from three over a game that stands still, and then brings it back up to speed.
class UIResumeGame : public Component {
public:
    Ref<SceneObject> CountDownObj;
    Ref<Text> CountdownText;
    Ref<SceneObject> ResumeButtonObj;

    void Initialize();
    void ResumeGame();

private:
    Routine CountDown();
};

}  // namespace hh
