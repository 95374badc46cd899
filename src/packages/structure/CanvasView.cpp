/*
 * Routes a view's alpha and pointer blocking to a `CanvasGroup`, which even a read of the alpha
 * adds if missing.
 */
#include "packages/structure/CanvasView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace hh {

CanvasGroup& CanvasView::GetCanvasGroup() const {
    auto* group = Object().Get<CanvasGroup>();
    return group ? *group : Object().Add<CanvasGroup>();
}

void CanvasView::SetVisibility(bool isVisible) {
    // Set before the fade begins, so a view fading out already lets the pointer pass.
    GetCanvasGroup().blocksPointer = isVisible;
    View::SetVisibility(isVisible);
}

float CanvasView::Alpha() const { return GetCanvasGroup().alpha; }

void CanvasView::SetAlpha(float alpha) { GetCanvasGroup().alpha = alpha; }

}  // namespace hh
