#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace hh {

class CanvasGroup;
class Text;

/// A banner that fades a message in, holds it and fades it out, in three seconds of game time.
class UILevelStartMenu : public Component {
public:
    Ref<Text> msgText;

    void Init(const std::string& msg, Action onCompleteCB);

protected:
    void OnCreate() override;

private:
    Ref<CanvasGroup> cg;
};

}  // namespace hh
