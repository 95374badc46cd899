#include "game/ui/UILevelLoading.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace hh {
namespace {

constexpr float kFadeIn = 0.1f;
constexpr float kFadeOut = 0.3f;

}  // namespace

void UILevelLoading::ShowLoading(Action callBack) {
    m_Hiding.Cancel();  // it would switch the overlay off in the middle of the new load
    cg->alpha = 0;
    Object().SetActive(true);
    FadeTo(1, kFadeIn).OnComplete(std::move(callBack));
}

void UILevelLoading::HideLoading() {
    Tween::CancelAll(Object());
    m_Hiding = FadeTo(0, kFadeOut).OnComplete([this] { Object().SetActive(false); });
}

Tween UILevelLoading::FadeTo(float alpha, float seconds) {
    return Tween::Value(Object(), cg->alpha, alpha, seconds, [this](float value) { cg->alpha = value; });
}

}  // namespace hh
