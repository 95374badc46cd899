#pragma once

#include "engine/scene/Component.h"

// Small animations that draw the eye. Each starts afresh whenever it is enabled.
namespace hh {

class Image;

/// An icon that pops up again and again. Its rhythm is in real seconds.
class UITapHint : public Component {
public:
    Ref<Image> targetIcon;
    float delay = 0;
    float onTime = 0;
    float cycleTime = 1.5f;

protected:
    void OnEnable() override;

private:
    Routine RunHint();

    RoutineHandle m_Routine;
};

/// Blinks six times and then stays hidden.
class UIImageIndicator : public Component {
public:
    Ref<Image> indicator;

protected:
    void OnEnable() override;

private:
    Routine Blink();

    RoutineHandle m_Routine;
};

/// A timer icon that empties and fills for ever, mirrored while it fills.
class UITimeIconAnim : public Component {
public:
    Ref<Image> FillImage;

protected:
    void OnEnable() override { Turn(false); }
    void OnUpdate() override;

private:
    void Turn(bool filling);

    bool m_IsFilling = false;
};

}  // namespace hh
