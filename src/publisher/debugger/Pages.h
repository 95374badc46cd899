/*
 * Declares the debugger's two pages, which Overlay owns and shows through the CustomDebugger
 * interface. They differ in lifetime: one is rebuilt whenever it is shown, the other is set up
 * once and keeps its widgets.
 */
#pragma once

#include <optional>

#include "publisher/debugger/CustomDebugger.h"

namespace hh::Corvane::Debugger {

/// The ad network's status and switches.
class QelDebuggerScreen final : public CustomDebugger {
public:
    static bool IsSdkInitialized();
    static std::optional<std::string> GetExtraParameters();

    // The initialization status is written as fixed text, so only a rebuild brings it up to date.
    bool ReSetupScreenOnShown() const override { return true; }
    std::string GetTitle() const override { return "Qel Debugger"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(Screen& screen) override;

private:
    bool isTestAdsEnabled = false;
    bool isDebugModeEnabled = false;
};

/// Shows each kind of widget, as a model for new pages.
class SampleCustomDebugger final : public CustomDebugger {
public:
    std::string GetTitle() const override { return "My Menu 1"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(Screen& screen) override;

    bool MyBool() const { return myBool; }
    void SetMyBool(bool value) { myBool = value; }
    const std::string& MyString() const { return myString; }
    void SetMyString(const std::string& value) { myString = value; }

private:
    // Both values last as long as the page object; neither is stored.
    bool myBool = false;
    std::string myString;
};

}  // namespace hh::Corvane::Debugger
