/*
 * Walks the enabled canvases from back to front and passes opacity, pointer blocking and clipping
 * down each hierarchy. Drawing and hit testing share this walk and differ only in which branches
 * they drop and what they do with each graphic. Drawing appends to a list, while hit testing
 * remembers the last match. Canvases join and leave the shared list as they are enabled and
 * disabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/AppScoped.h"
#include "engine/platform/Input.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIPainter.h"

namespace hh {
namespace {

constexpr Int2 kSizeBeforeFirstFrame{540, 960};

AppScoped<EnabledList<Canvas>> s_Canvases;

/// What an element gets from the groups and masks above it.
struct Inherited {
    float alpha = 1;
    bool blocksPointer = true;
    Rect clip = UIQuad().clip;

    // Groups at 0.5 inside one another give 0.25. Once a group lets the pointer through, no group
    // below can block it again.
    void Apply(const CanvasGroup* group) {
        if (!group || !group->IsEnabled()) return;
        alpha *= Clamp01(group->alpha);
        blocksPointer = blocksPointer && group->blocksPointer;
    }
};

Vec2 ScreenPixels() {
    const Int2 size = Input::ScreenSize();
    // The fallback keeps the width above zero, by which CurrentSize divides.
    return size.x > 0 && size.y > 0 ? size : kSizeBeforeFirstFrame;
}

/// Shows `visit` the enabled graphics at and below `object`, back to front, leaving out what `matters` rejects.
template <class Matters, class Visit>
void Walk(const SceneObject& object, const UIFrame& frame, Inherited state, Matters& matters, Visit& visit) {
    // The state is passed by value, so what a group or mask changes reaches this branch and not
    // its siblings. Rejecting it here drops everything below as well.
    state.Apply(object.Get<CanvasGroup>());
    if (frame.IsCollapsed() || !matters(state)) return;

    bool masks = false;
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* graphic = ComponentCast<const Graphic>(component.get())) {
            visit(*graphic, frame, state);
        } else if (ComponentCast<const RectMask>(component.get())) {
            masks = true;
        }
    }
    // Applied after the object's own graphics have been visited, so a mask clips only its
    // children. Masks that do not overlap leave a minimum above the maximum, which CollectAll
    // rejects as empty.
    if (masks) {
        const Rect bounds = frame.ScreenBounds();
        state.clip = {glm::max(state.clip.min, bounds.min), glm::min(state.clip.max, bounds.max)};
    }

    for (const SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const auto* rect = child->Get<UIRect>();
        // A canvas inside another takes its own turn.
        if (!rect || !ComponentCast<const Canvas>(rect)) Walk(*child, frame.Child(*child, rect), state, matters, visit);
    }
}

template <class Matters, class Visit>
void WalkAll(Matters matters, Visit visit) {
    std::vector<const Canvas*> canvases = Canvas::Enabled();
    // The sort must be stable to keep the order of enabling among equal sort orders.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);

    for (const Canvas* canvas : canvases) {
        Inherited state;
        // Groups above a canvas still affect it, but masks above it do not: its clip starts
        // afresh.
        for (const SceneObject* above = canvas->Object().Parent(); above; above = above->Parent()) {
            state.Apply(above->Get<CanvasGroup>());
        }
        Walk(canvas->Object(), UIFrame::Screen(), state, matters, visit);
    }
}

}  // namespace

// A screen of 1080 by 1920 pixels gives 1125 by 2000 units.
Vec2 Canvas::CurrentSize() { return {kWidth, kWidth * ScreenPixels().y / ScreenPixels().x}; }

float Canvas::PixelsPerUnit() { return ScreenPixels().x / kWidth; }

void Canvas::CollectAll(UIDrawList& list) {
    WalkAll(
        [](const Inherited& state) {
            return state.alpha > 0 && glm::all(glm::lessThan(state.clip.min, state.clip.max));
        },
        [&](const Graphic& graphic, const UIFrame& frame, const Inherited& state) {
            // Skips only this graphic. Its colour is not inherited, so its children are still
            // drawn.
            if (graphic.color.a <= 0) return;
            UIPainter painter(list, frame, state.clip, state.alpha);
            graphic.Paint(painter);
        });
}

SceneObject* Canvas::HitTest(const Vec2& screen) {
    SceneObject* hit = nullptr;
    WalkAll([&](const Inherited& state) { return state.blocksPointer && state.clip.Contains(screen); },
            [&](const Graphic& graphic, const UIFrame& frame, const Inherited&) {
                // Later graphics lie in front, so each match replaces the one before.
                if (graphic.hitTarget && frame.Contains(screen)) hit = &graphic.Object();
            });
    return hit;
}

std::vector<const Canvas*> Canvas::Enabled() {
    std::vector<const Canvas*> canvases;
    s_Canvases->ForEach([&](const Canvas& canvas) { canvases.push_back(&canvas); });
    return canvases;
}

void Canvas::OnEnable() { s_Canvases->Add(*this, m_Slot); }

void Canvas::OnDisable() { s_Canvases->Remove(m_Slot); }

}  // namespace hh
