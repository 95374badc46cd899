#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace hh {

class Collider;
class SceneObject;
struct Collision;

/// A piece of behaviour on a scene object. What a template sets goes in public fields or setters; they are all in place
/// before `OnCreate`.
class Component : public Owner {
public:
    /// Not available in the constructor.
    SceneObject& Object() const { return *m_Object; }

    /// The component's own switch. It runs only while this is on and its object is active in the hierarchy.
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True from just before `OnEnable` until just before `OnDisable`.
    bool IsActiveAndEnabled() const { return m_Running; }

    /// Runs the routine up to its first wait. It stops when this component's object is deactivated or destroyed, and
    /// does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Subscribes until this component is next disabled. Call it from `OnEnable`.
    template <class... Args>
    void Listen(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        event.Subscribe(&EnabledSpan(), std::move(handler));
    }
    template <class Class, class Result, class... Params, class... Args>
    void Listen(Event<Args...>& event, Result (Class::*method)(Params...)) {
        Listen(event, [self = static_cast<Class*>(this), method](Args... args) { (self->*method)(args...); });
    }

    /// Once, for every component of a new tree, active or not, before any of them is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once in the component's life, before its first update.
    virtual void OnFirstFrame() {}
    // These three defaults take the component off the frame's lists, so an override must not call them.
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnPhysicsStep();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts, after each physics step. `other` is the collider on the far side.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

private:
    friend class ContactDispatch;
    friend class Hooks;
    friend class Routines;
    friend class SceneObject;

    static constexpr int kListCount = 3;

    Owner& EnabledSpan();

    SceneObject* m_Object = nullptr;
    std::unique_ptr<Owner> m_EnabledSpan;
    std::array<std::int32_t, kListCount> m_ListIndex{-1, -1, -1};
    std::uint32_t m_RoutineEpoch = 0;  // routines begun in an earlier epoch are stopped
    std::uint8_t m_UnusedHooks = 0;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_HadFirstFrame = false;
};

}  // namespace hh
