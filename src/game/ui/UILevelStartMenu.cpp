/*
 * Shows a message by chaining two tweens on the group's alpha: up to 1, then, after the hold, back
 * to 0, whereupon the caller's callback runs.
 */
#include "game/ui/UILevelStartMenu.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace hh {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kHoldSeconds = 1;

}  // namespace

void UILevelStartMenu::OnCreate() { cg = Object().Require<CanvasGroup>(); }

void UILevelStartMenu::Init(const std::string& msg, Action onCompleteCB) {
    msgText->text = msg;
    cg->alpha = 0;
    const auto setAlpha = [this](float alpha) { cg->alpha = alpha; };
    // `setAlpha` is captured by value because the second tween is created after `Init` has
    // returned.
    Tween::Value(Object(), 0, 1, kFadeSeconds, setAlpha).OnComplete([this, setAlpha, done = std::move(onCompleteCB)] {
        Tween::Value(Object(), 1, 0, kFadeSeconds, setAlpha).SetDelay(kHoldSeconds).OnComplete(done);
    });
}

}  // namespace hh
