/*
 * Small components that do one job when enabled or set up, such as showing a value or taking a
 * colour, and do not follow later changes.
 */
#include "game/ui/UIWidgets.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/GameStatistics.h"
#include "game/track/EnvironmentGenerator.h"

namespace hh {
namespace {

constexpr float kAlignDelay = 0.2f;

}  // namespace

void UIStatValue::OnEnable() { statValueText->text = std::to_string(GameStatistics::Instance().GetStatValue(StatID)); }

void UIBGEnvColor::OnCreate() { bg = Object().Require<Image>(); }

void UIBGEnvColor::OnEnable() { bg->color = EnvironmentGenerator::Instance().GetCurrentColor(); }

void ScreenToWorldAlignObject::OnEnable() {
    if (!AlignToUIElement) return;
    // The element may die during the delay, hence the tie to it.
    Tween::After(Object(), kAlignDelay, [this] {
        Object().SetParent(&AlignToUIElement->Object(), SceneObject::Keep::LocalPose);
        // Keeping the local pose keeps the old offset too, so the position is set to zero, the
        // element's own origin.
        Object().SetLocalPosition({});
    }).BoundTo(AlignToUIElement);
}

void UIScreenSpaceCamera::OnEnable() { worldCamera = Camera::Main(); }

void UIScreenshot::Inititalize(Camera& renderCam) {
    // The canvas takes the main camera again whenever it is enabled, which replaces this one.
    canvas->worldCamera = renderCam;
    scoreText->text = std::to_string(GameDataManager::Instance().GetHighscore());
}

}  // namespace hh
