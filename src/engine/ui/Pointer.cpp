/*
 * Turns the host's pointer events into calls on the press and drag handlers in the scene. A press
 * picks its two targets once, by a hit test, and keeps them until the release, while moves decide
 * when it becomes a drag. One router holds all this state, so a single press is followed at a
 * time, and the events must reach it in the order they happened.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/AppScoped.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace hh {
namespace {

constexpr float kDragThreshold = 14;  // canvas units

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const SceneObject* object) {
    std::vector<Ref<Component>> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components()) {
        // The handler interfaces do not derive from `Component`, so only a dynamic cast can find
        // them.
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
            handlers.emplace_back(*component);
    }
    return handlers;
}

// An object whose handlers are all disabled is passed over, so its parent may get the press
// instead. Null when the chain runs out.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
    return object;
}

/// Follows one press from down to up.
class PointerRouter {
public:
    void Press(const Vec2& position) {
        // With nothing held, both targets are null and this sends nothing.
        Release(m_Event.position, false);  // in case the last release never arrived
        m_Event = {position, position, {}};
        SceneObject* hit = Canvas::HitTest(position);
        // The two searches may end on different objects: a press on a button in a scroll view
        // gives the button here and the view below.
        m_Pressed = NearestWith<IPressHandler>(hit);
        m_Dragged = NearestWith<IDragHandler>(hit);
        m_Inside = true;
        Send(m_Pressed, &IPressHandler::OnPointerDown);
    }

    void Move(const Vec2& position) {
        if (position == m_Event.position) return;
        m_Event.delta = position - m_Event.position;
        m_Event.position = position;

        // Comes before `OnDrag`, so the move that starts a drag also delivers its first step.
        if (m_Dragged && !m_Dragging && HasLeftPressPoint()) BeginDrag();
        if (m_Dragging) Send(m_Dragged, &IDragHandler::OnDrag);
        if (m_Pressed && m_Inside && !IsOverPressed()) {
            // Stays false until the next press, so the exit is sent at most once.
            m_Inside = false;
            Send(m_Pressed, &IPressHandler::OnPointerExit);
        }
    }

    void Release(const Vec2& position, bool mayClick = true) {
        Move(position);
        // Settled before `OnPointerUp`, whose handlers may change what lies under the pointer.
        const bool clicks = mayClick && m_Pressed && IsOverPressed();
        Send(m_Pressed, &IPressHandler::OnPointerUp);
        if (clicks) Send(m_Pressed, &IPressHandler::OnClick);
        if (m_Dragging) Send(m_Dragged, &IDragHandler::OnEndDrag);
        *this = {};
    }

private:
    // Two nulls would compare equal, so callers test `m_Pressed` first.
    bool IsOverPressed() const { return m_Pressed == PressTargetAt(m_Event.position); }

    bool HasLeftPressPoint() const {
        // Positions are in pixels: at 2 pixels per unit the threshold is 28.
        return glm::distance(m_Event.position, m_Event.pressPosition) >= kDragThreshold * Canvas::PixelsPerUnit();
    }

    void BeginDrag() {
        m_Dragging = true;
        if (m_Pressed != m_Dragged) {
            if (m_Inside) Send(m_Pressed, &IPressHandler::OnPointerExit);
            // From here the old target gets neither `OnPointerUp` nor `OnClick`.
            m_Pressed = nullptr;
        }
        Send(m_Dragged, &IDragHandler::OnBeginDrag);
    }

    template <class Handler>
    void Send(const SceneObject* object, void (Handler::*method)(const PointerEvent&)) const {
        for (const Ref<Component>& component : HandlersOn<Handler>(object)) {
            // An earlier handler may have closed the screen.
            if (!component || !component->IsActiveAndEnabled()) continue;
            Guarded([&] { (dynamic_cast<Handler&>(*component).*method)(m_Event); });
        }
    }

    PointerEvent m_Event;
    Ref<SceneObject> m_Pressed;
    Ref<SceneObject> m_Dragged;
    bool m_Inside = false;
    bool m_Dragging = false;
};

AppScoped<PointerRouter> s_Router;

}  // namespace

SceneObject* PressTargetAt(const Vec2& screen) { return NearestWith<IPressHandler>(Canvas::HitTest(screen)); }

void Canvas::RouteInput() {
    for (const HostEvent& event : Input::Events()) {
        if (event.kind == HostEvent::Kind::PointerDown) s_Router->Press(event.position);
        if (event.kind == HostEvent::Kind::PointerMove) s_Router->Move(event.position);
        if (event.kind == HostEvent::Kind::PointerUp) s_Router->Release(event.position);
    }
}

}  // namespace hh
