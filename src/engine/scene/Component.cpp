/*
 * Forwards a component's switch and its routines to the engine's schedulers; the default frame
 * hooks take the component off their lists when first called.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Hooks.h"
#include "engine/scene/Routines.h"

namespace hh {

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    if (m_Object) Hooks::Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }

// Running routines hold the old epoch, so this stops them without a search.
void Component::StopAllRoutines() { ++m_RoutineEpoch; }

void Component::OnUpdate() { Hooks::Leave(*this, Hooks::Update); }
void Component::OnLateUpdate() { Hooks::Leave(*this, Hooks::LateUpdate); }
void Component::OnPhysicsStep() { Hooks::Leave(*this, Hooks::PhysicsStep); }

Owner& Component::EnabledSpan() {
    if (!m_EnabledSpan) m_EnabledSpan = std::make_unique<Owner>();
    return *m_EnabledSpan;
}

}  // namespace hh
