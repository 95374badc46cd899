/*
 * Replays the stack's entrance each time the component is enabled: all pieces are hidden and
 * prepared first, then shown one by one at short intervals.
 */
#include "game/flow/UISplashScreenStacker.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/ui/UIComponentEnterAnimator.h"

namespace hh {
namespace {

constexpr float kPieceInterval = 0.05f;

}  // namespace

void UISplashScreenStacker::ResetAllStacks() {
    using enum UIComponentEnterAnimator::AnimType;
    for (std::size_t i = 0; i < stackImages.size(); ++i) {
        stackImages[i]->Object().SetActive(false);
        stackAnims.at(i)->animType = i % 2 == 1 ? FadeInFromLeft : FadeInFromRight;
        // Shades by position: four images lie 0, 0.25, 0.5 and 0.75 of the way from BottomColor to
        // TopColor.
        stackImages[i]->color =
            Lerp(BottomColor, TopColor, static_cast<float>(i) / static_cast<float>(stackImages.size()));
    }
}

void UISplashScreenStacker::OnEnable() {
    ResetAllStacks();
    StartRoutine(AnimateStack());
}

Routine UISplashScreenStacker::AnimateStack() {
    for (const auto& image : stackImages) {
        image->Object().SetActive(true);
        co_await Wait::Seconds(kPieceInterval);
    }
}

}  // namespace hh
