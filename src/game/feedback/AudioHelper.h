#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace hh {

/// Plays a sound each time its object is enabled.
class AudioHelper : public Component {
public:
    std::string audioClipName;
    float startDelay = 0;  // seconds
    float volume = 1;

protected:
    void OnEnable() override { StartRoutine(PlayAfterDelay()); }

private:
    Routine PlayAfterDelay();
};

}  // namespace hh
