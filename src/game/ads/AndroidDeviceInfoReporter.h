#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace hh {

/// Sends a description of the device as one analytics event, once in an installation.
class AndroidDeviceInfoReporter : public Component {
public:
    static constexpr std::string_view PP_SEND_KEY = "android-device-info-report-already-sent";

protected:
    void OnFirstFrame() override;

private:
    Routine SendWithDelay();
};

}  // namespace hh
