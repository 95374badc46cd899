#pragma once

namespace hh {

/// Registers the Java classes of the player's activity and of the device's description, which comes from the host.
void RegisterDeviceInfoStandIn();

}  // namespace hh
