/*
 * Pages sideways through a row of equally wide children by sliding their parent. A drag moves the
 * content with the pointer and records recent positions; its end turns them into a projected
 * flick, picks a neighbouring page and hands it to `ChangePage`. That only stores the index unless
 * the move is instant, and `OnUpdate` then glides the content to its place. Positions run
 * leftwards: page 2 of width 1000 rests at x = -2000.
 */
#include "game/shop/ScrollRectSwipe.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIRect.h"

namespace hh {
namespace {

constexpr float kSnapDistance = 5;
constexpr float kRestSpeed = 1;
constexpr float kMostProjectedFrames = 480;
/// How much of the pointer's travel the content follows beyond its ends.
constexpr float kStretch = 0.35f;

}  // namespace

int ScrollRectSwipe::PageCount() const {
    return static_cast<int>(std::ranges::count_if(content->Object().Children(), &SceneObject::IsActiveSelf));
}

float ScrollRectSwipe::PageWidth() const { return Object().Require<UIRect>().Size().x; }

void ScrollRectSwipe::ArrangePages() {
    const float width = PageWidth();
    float left = 0;
    for (const SceneObject* child : content->Object().Children()) {
        if (!child->IsActiveSelf()) continue;
        auto& page = child->Require<UIRect>();
        page.anchorMin = {0, 0};
        page.anchorMax = {0, 1};
        page.sizeDelta = {width, 0};
        // An anchored position places the pivot, so the pivot's share of the width is added: with
        // a width of 1000 and a pivot of 0.5, the second page goes to 1500.
        page.SetAnchoredPosition({left + width * page.pivot.x, 0});
        left += width;
    }
    // `Follow` takes its limits from this total, so it must match the pages just laid out.
    content->sizeDelta.x = left;
}

void ScrollRectSwipe::ChangePage(int index, bool instant) {
    ArrangePages();
    m_Dragging = false;
    // Without pages the upper bound is -1, and the outer `max` still gives 0; `std::clamp` may not
    // be given such crossed bounds.
    m_CurrentPage = std::max(0, std::min(index, PageCount() - 1));
    if (instant) content->SetAnchoredPosition({-PageWidth() * static_cast<float>(m_CurrentPage), 0});
    OnPageChanged.Raise(m_CurrentPage);
}

void ScrollRectSwipe::OnUpdate() {
    const float target = -PageWidth() * static_cast<float>(m_CurrentPage);
    const float x = content->AnchoredPosition().x;
    if (m_Dragging || x == target) return;
    const float moved = Lerp(x, target, Clamp01(decelerationRate));
    // A lerp only closes a share of the gap, so the last stretch is jumped; from then on `x ==
    // target` holds and the update returns early.
    content->SetAnchoredPosition({std::abs(target - moved) < kSnapDistance ? target : moved, 0});
}

void ScrollRectSwipe::OnBeginDrag(const PointerEvent& event) {
    PassToParent(&IDragHandler::OnBeginDrag, event);
    m_Dragging = interactable;
    m_Grip = content->AnchoredPosition().x - PointerX(event.pressPosition);
    m_Samples.clear();
}

void ScrollRectSwipe::OnDrag(const PointerEvent& event) {
    PassToParent(&IDragHandler::OnDrag, event);
    if (m_Dragging) Follow(event.position);
}

void ScrollRectSwipe::OnEndDrag(const PointerEvent& event) {
    PassToParent(&IDragHandler::OnEndDrag, event);
    // The drag flag is cleared even if interaction was switched off meanwhile, so `OnUpdate` can
    // glide back to the current page.
    if (!std::exchange(m_Dragging, false) || !interactable) return;
    // A finger that rested before it lifted has flicked nothing.
    if (m_Samples.back().time < Time::UnscaledNow() - Time::kMaxDelta) m_Samples.clear();

    const float width = PageWidth();
    int target = static_cast<int>(std::nearbyint(-content->AnchoredPosition().x / width));
    const float travel = ProjectedTravel();
    // Content moving left reveals the next page, hence a negative travel adds one.
    if (std::abs(travel) > (flickDistance > 0 ? flickDistance : width)) target += travel < 0 ? 1 : -1;
    ChangePage(std::clamp(target, m_CurrentPage - 1, m_CurrentPage + 1), false);
}

float ScrollRectSwipe::PointerX(const Vec2& screen) const { return Object().Require<UIRect>().ScreenToLocal(screen).x; }

void ScrollRectSwipe::Follow(const Vec2& screen) {
    const Sample sample{PointerX(screen), Time::UnscaledNow()};
    // Two samples of the same time would make `FlickSpeed` divide by zero, so the newer replaces
    // the older.
    if (!m_Samples.empty() && m_Samples.back().time == sample.time) m_Samples.pop_back();
    m_Samples.push_back(sample);
    if (std::ssize(m_Samples) > std::max(m_QueueSize, 1)) m_Samples.erase(m_Samples.begin());

    const float wanted = m_Grip + sample.x;
    // Three pages of 1000 allow -2000 to 0. Pulled to 100, the content stops at 35, as only
    // `kStretch` of the excess counts.
    const float inside = std::clamp(wanted, std::min(PageWidth() - content->sizeDelta.x, 0.0f), 0.0f);
    content->SetAnchoredPosition({Lerp(inside, wanted, kStretch), 0});
}

float ScrollRectSwipe::FlickSpeed() const {
    if (m_Samples.size() < 2) return 0;
    float sum = 0;
    for (std::size_t i = 1; i < m_Samples.size(); ++i) {
        sum += (m_Samples[i].x - m_Samples[i - 1].x) / static_cast<float>(m_Samples[i].time - m_Samples[i - 1].time);
    }
    const float speed = sum * decelerationRate / static_cast<float>(m_Samples.size() - 1);
    return std::abs(speed) < kRestSpeed ? 0 : speed;
}

// Adds up the flick frame by frame while its speed decays. At a rate of 0.135, frames of 0.02 s
// and a speed of 1000, it sums 20, 2.7, 0.36 and 0.05, then stops as the speed drops below
// `kRestSpeed`.
float ScrollRectSwipe::ProjectedTravel() const {
    const int frames = static_cast<int>(Lerp(1.0f, kMostProjectedFrames, Clamp01(m_AccuracyRatio)));
    float speed = FlickSpeed();
    float travel = speed * Time::UnscaledDelta();
    for (int frame = 0; frame < frames && std::abs(speed) > kRestSpeed; ++frame) {
        speed *= decelerationRate;
        if (std::abs(speed) >= kRestSpeed) travel += speed * Time::UnscaledDelta();
    }
    return travel;
}

void ScrollRectSwipe::PassToParent(void (IDragHandler::*method)(const PointerEvent&), const PointerEvent& event) const {
    auto* parent = routeToParent && Object().Parent() ? Object().Parent()->GetInParent<IDragHandler>() : nullptr;
    if (parent) (parent->*method)(event);
}

}  // namespace hh
