#pragma once

#include <string>

namespace hh::Corvane::Debugger {

class Screen;

/// What a page of the debugger holds. Add a new one to `AllPages` in Overlay.cpp.
class CustomDebugger {
public:
    virtual ~CustomDebugger() = default;

    /// Whether to build the page afresh each time it is shown.
    virtual bool ReSetupScreenOnShown() const { return false; }
    virtual std::string GetTitle() const = 0;
    /// Pages of equal index go by title.
    virtual int GetOrderIndex() const = 0;
    virtual void SetupScreen(Screen& screen) = 0;
};

}  // namespace hh::Corvane::Debugger
