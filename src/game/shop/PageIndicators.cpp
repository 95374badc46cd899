/*
 * Shows the position among the shop's pages by arrows and dots. Both follow the scroll view's page
 * event: the arrows ask it for a page, and update their own index only when the event comes back.
 */
#include "game/shop/PageIndicators.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"
#include "game/shop/ScrollRectSwipe.h"
#include "packages/collectibles/Shop.h"

namespace hh {
namespace {

void SetActivated(ScrollRectArrow& arrow, bool activated) {
    if (activated) {
        arrow.Activate();
    } else {
        arrow.Disable();
    }
}

}  // namespace

void ScrollRectArrow::Activate() { m_Image->sprite = m_ActivatedSprite; }

// Changes only the picture; the bounds checks in `IncreasePage` and `DecreasePage` are what stop a
// turn past the ends.
void ScrollRectArrow::Disable() { m_Image->sprite = m_DisabledSprite; }

void ScrollRectArrowManager::OnViewModelsReady() {
    m_ScrollRect->OnPageChanged.Subscribe(this, &ScrollRectArrowManager::OnPageChanged);
}

void ScrollRectArrowManager::IncreasePage() {
    if (m_CurrentIndex < m_ScrollRect->PageCount() - 1) m_ScrollRect->ChangePage(m_CurrentIndex + 1, false);
}

void ScrollRectArrowManager::DecreasePage() {
    if (m_CurrentIndex > 0) m_ScrollRect->ChangePage(m_CurrentIndex - 1, false);
}

void ScrollRectArrowManager::OnPageChanged(int index) {
    // Compared before `m_CurrentIndex` is updated, as the direction comes from the old index. A
    // repeated index triggers nothing.
    if (index != m_CurrentIndex) m_TierAnimator->SetTrigger(index > m_CurrentIndex ? Increase : Decrease);
    m_CurrentIndex = index;
    SetActivated(*m_ScrollRectArrows[0], index > 0);
    // With 3 pages, index 2 disables this arrow; with a single page both are disabled.
    SetActivated(*m_ScrollRectArrows[1], index < m_ScrollRect->PageCount() - 1);
}

void ScrollRectDots::OnViewModelsReady() {
    shop->categoryChanged.Subscribe(this, [this](Category*, const Category* current) {
        // A null category means the shop is closing, and the dots are left alone.
        if (current) Refresh();
    });
    scrollRect->OnPageChanged.Subscribe(this, [this](int) { Refresh(); });
}

void ScrollRectDots::Refresh() {
    const std::size_t pages = shop->Pages().size();
    while (icons.size() < pages) icons.emplace_back(AddDot());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Dots are reused and not removed: going from 5 pages to 3 hides dots 3 and 4 until they
        // are needed again.
        icons[i]->Object().SetActive(i < pages);
        icons[i]->sprite = static_cast<int>(i) == scrollRect->CurrentPage() ? circleSprite : outlineSprite;
    }
}

Image& ScrollRectDots::AddDot() {
    SceneObject& dot = Object().AddChild(fmt::format("dot {}", icons.size()));
    dot.Add<UIRect>().sizeDelta = dotSize;
    return dot.Add<Image>();
}

}  // namespace hh
