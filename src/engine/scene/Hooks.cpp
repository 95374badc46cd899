/*
 * Turns changes in a component's state into hook calls and keeps the lists that the frame's hooks
 * walk. Create marks a component as ready, and Sync then compares whether it should run with
 * whether it does. A newly enabled component waits in a queue until RunFirstFrames puts it on the
 * lists, so Run does not reach it before then.
 */
#include "engine/scene/Hooks.h"

#include "engine/core/AppScoped.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/SceneObject.h"

namespace hh {
namespace {

struct Schedule {
    std::array<EnabledList<Component>, 3> lists;
    std::vector<Ref<Component>> awaitingFirstFrame;
};

AppScoped<Schedule> g_Schedule;

}  // namespace

void Hooks::Create(Component& component) {
    if (std::exchange(component.m_Created, true)) return;
    Guarded([&] { component.OnCreate(); });
}

void Hooks::Sync(Component& component) {
    const bool wanted = component.m_Created && component.m_Enabled && component.Object().IsActiveInHierarchy();
    if (wanted == component.m_Running) return;
    // Set before the hooks, so that a hook that switches its own component comes back here with
    // the new state.
    component.m_Running = wanted;

    if (wanted) {
        if (component.m_HadFirstFrame) {
            JoinLists(component);
        } else {
            g_Schedule->awaitingFirstFrame.emplace_back(component);
        }
        Guarded([&] { component.OnEnable(); });
    } else {
        for (int list = 0; list < Component::kListCount; ++list)
            g_Schedule->lists[list].Remove(component.m_ListIndex[list]);
        if (component.m_EnabledSpan) component.m_EnabledSpan->Renew();
        Guarded([&] { component.OnDisable(); });
    }
}

void Hooks::Destroy(Component& component) {
    // Clearing the flag makes Sync want the component off, so OnDisable precedes OnDestroy. A
    // component never created gets neither.
    if (!std::exchange(component.m_Created, false)) return;
    Sync(component);
    Guarded([&] { component.OnDestroy(); });
}

void Hooks::RunFirstFrames() {
    auto& waiting = g_Schedule->awaitingFirstFrame;
    // By index, since a hook may enable more components.
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i];
        // A component switched off and on again while waiting is queued twice; the flag lets it
        // through once. One that is off now keeps its first frame for later.
        if (!component || !component->m_Running || std::exchange(component->m_HadFirstFrame, true)) continue;
        JoinLists(*component);
        Guarded([&] { component->OnFirstFrame(); });
    }
    waiting.clear();
}

void Hooks::Run(List list) {
    static constexpr std::array kHooks{&Component::OnUpdate, &Component::OnLateUpdate, &Component::OnPhysicsStep};
    g_Schedule->lists[list].ForEach(
        [hook = kHooks[list]](Component& component) { Guarded([&] { (component.*hook)(); }); });
}

void Hooks::Leave(Component& component, List list) {
    // PhysicsStep, 2, sets bit 4, and JoinLists then skips that list at each later enabling.
    component.m_UnusedHooks |= 1 << list;
    g_Schedule->lists[list].Remove(component.m_ListIndex[list]);
}

void Hooks::JoinLists(Component& component) {
    for (int list = 0; list < Component::kListCount; ++list) {
        if ((component.m_UnusedHooks >> list & 1) == 0)
            g_Schedule->lists[list].Add(component, component.m_ListIndex[list]);
    }
}

}  // namespace hh
