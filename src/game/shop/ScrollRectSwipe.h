#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace hh {

class UIRect;

/// Shows one at a time of the pages that lie side by side in `content`, a child anchored and pivoted at its left edge.
/// The pages are the content's active children, and each gets the size of this rectangle.
class ScrollRectSwipe : public Component, public IDragHandler {
public:
    /// After every `ChangePage`, whether or not the index changed.
    Event<int> OnPageChanged;

    Ref<UIRect> content;
    bool interactable = true;
    /// Whether the nearest drag handler above hears the drags too.
    bool routeToParent = false;
    /// The share of the way to its page that the content covers in a frame, and of its speed that a flick keeps.
    float decelerationRate = 0.135f;
    /// How far a flick must be projected to carry the content to turn the page; 0 stands for a page's width.
    float flickDistance = 0;
    /// How many of a drag's last positions give its speed.
    int m_QueueSize = 4;
    /// From 0 to 1: how many frames of a flick are projected.
    float m_AccuracyRatio = 0.5f;

    int CurrentPage() const { return m_CurrentPage; }
    int PageCount() const;
    /// Kept within the pages.
    void ChangePage(int index, bool instant);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnUpdate() override;
    void OnDisable() override { m_Dragging = false; }

private:
    struct Sample {
        float x = 0;
        double time = 0;
    };

    void ArrangePages();
    float PageWidth() const;
    float PointerX(const Vec2& screen) const;
    void Follow(const Vec2& screen);
    float FlickSpeed() const;
    float ProjectedTravel() const;
    void PassToParent(void (IDragHandler::*method)(const PointerEvent&), const PointerEvent& event) const;

    int m_CurrentPage = 0;
    bool m_Dragging = false;
    float m_Grip = 0;  // the content's position less the pointer's, while dragging
    std::vector<Sample> m_Samples;
};

}  // namespace hh
