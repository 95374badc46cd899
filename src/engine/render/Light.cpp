/*
 * Keeps enabled lights and enabled fogs in separate `LatestEnabled` lists, from which each `Main`
 * takes the one enabled last.
 */
#include "engine/render/Light.h"

#include "engine/render/LatestEnabled.h"

namespace hh {

Light* Light::Main() { return LatestEnabled<Light>::Get(); }
void Light::OnEnable() { LatestEnabled<Light>::Add(*this); }
void Light::OnDisable() { LatestEnabled<Light>::Remove(*this); }

Fog* Fog::Main() { return LatestEnabled<Fog>::Get(); }
void Fog::OnEnable() { LatestEnabled<Fog>::Add(*this); }
void Fog::OnDisable() { LatestEnabled<Fog>::Remove(*this); }

}  // namespace hh
