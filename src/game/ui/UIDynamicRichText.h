#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hh {

class Text;

/// A floating text. Its object carries a `UIRect` and a `CanvasGroup`.
class UIDynamicRichText : public Component {
public:
    Ref<Text> MainText;
    /// Optional.
    Ref<Text> SecText;
    bool AnimateGlow = false;
    bool fadeOutUpAndReturn = false;
    float defGlowPower = 1;

    /// Place it first: it rises from where it is.
    void Initialize(const std::string& mainText, const std::string& secText, int fontSize, int secFontSize);
    /// Back to the pool at once.
    void Reset();
    bool IsRunning() const { return isRunning; }

protected:
    void OnUpdate() override;
    void OnDisable() override { isRunning = false; }

private:
    Routine FlickerGlow();

    Vec2 defPos;
    float yDelta = 0;
    bool isRunning = false;
};

/// A plain label that can be set like a floating text.
class UIDynamicText : public Component {
public:
    Ref<Text> TextField;

    void Initialize(const std::string& msg, int fontSize);
};

}  // namespace hh
