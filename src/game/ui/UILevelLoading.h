#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hh {

class CanvasGroup;

/// The overlay that hides a change of scene. It fades on scaled time.
class UILevelLoading : public Component {
public:
    Ref<CanvasGroup> cg;

    /// Calls back once the overlay is opaque.
    void ShowLoading(Action callBack);
    /// Fades out and switches its object off.
    void HideLoading();

private:
    Tween FadeTo(float alpha, float seconds);

    Tween m_Hiding;
};

}  // namespace hh
