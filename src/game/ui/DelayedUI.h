#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hh {

class CanvasGroup;

/// Keeps its object's canvas group hidden and deaf until it is told to fade in, on scaled time.
class DelayedUI : public Component {
public:
    void Show(float delay);
    void Hide();

protected:
    void OnCreate() override;

private:
    Ref<CanvasGroup> m_CanvasGroup;
    Tween m_Fade;
};

}  // namespace hh
