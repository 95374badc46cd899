#include "game/ui/DelayedUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace hh {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void DelayedUI::OnCreate() {
    m_CanvasGroup = Object().Require<CanvasGroup>();
    Hide();
}

void DelayedUI::Show(float delay) {
    Hide();  // a pooled screen still shows it from its last use
    m_Fade = Tween::Value(Object(), 0, 1, kFadeSeconds, [this](float alpha) { m_CanvasGroup->alpha = alpha; });
    m_Fade.SetDelay(delay).OnComplete([this] { m_CanvasGroup->interactable = true; });
}

void DelayedUI::Hide() {
    m_Fade.Cancel();
    m_CanvasGroup->alpha = 0;
    m_CanvasGroup->interactable = false;
}

}  // namespace hh
