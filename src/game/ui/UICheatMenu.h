#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace hh {

/// The developers' short cuts, opened from the settings of a development build. Text that is not a whole number changes
/// nothing, and nor does a level below 1.
class UICheatMenu : public Component {
public:
    void SetKickLevel(const std::string& text);
    void SetMaxScoreLevel(const std::string& text);
    void SetCoins(const std::string& text);
    void LoadLevel(const std::string& text);
    void CloseMenu();

    // The look of a level follows from its number, which leaves these nothing to do.
    void CycleZoneTheme() {}
    void CycleTileTheme() {}
    void ReloadEnvIndex() {}
};

}  // namespace hh
