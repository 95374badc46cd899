/*
 * Fills the debugger's pages with widgets whose callbacks act on the page object. The callbacks
 * capture the page by pointer, so it has to outlive its widgets; Overlay keeps both in one entry.
 * One page works on the ad network's settings, the other only on its own two fields.
 */
#include "publisher/debugger/Pages.h"

#include "engine/core/Log.h"
#include "publisher/debugger/Screen.h"
#include "publisher/qel/QelPreferences.h"
#include "publisher/qel/QelSdk.h"

namespace hh::Corvane::Debugger {

bool QelDebuggerScreen::IsSdkInitialized() { return QelSdk::IsInitialized(); }

std::optional<std::string> QelDebuggerScreen::GetExtraParameters() { return QelSdk::LogSdkDebugInfo(); }

void QelDebuggerScreen::SetupScreen(Screen& screen) {
    // Read again at each setup, so that the switches start from the stored preferences.
    isTestAdsEnabled = QelPreferences::IsTestAdsEnabled();
    isDebugModeEnabled = QelPreferences::IsDebugModeEnabled();

    screen.Label("Status");
    screen.Label("Qel Initialized", IsSdkInitialized() ? "Yes" : "No");

    screen.Label("Debug Settings");
    screen.Toggle("Enable Test Ads", isTestAdsEnabled, [this](bool enabled) {
        isTestAdsEnabled = enabled;
        // The preference keeps the choice, while the next call passes it to the SDK at once.
        QelPreferences::SetIsTestAdsEnabled(enabled);
        QelSdk::SetTestAdsEnabled(enabled);
    });
    screen.Toggle("Enable Debug Mode", isDebugModeEnabled, [this](bool enabled) {
        isDebugModeEnabled = enabled;
        QelPreferences::SetIsDebugModeEnabled(enabled);
        QelSdk::SetDebugModeEnabled(enabled);
    });
    screen.Button("Copy Debug Info", [] {
        // Without any info the clipboard keeps what it had.
        if (const std::optional<std::string> info = GetExtraParameters()) CopyToClipboard(*info);
    });
}

void SampleCustomDebugger::SetupScreen(Screen& screen) {
    // Shared by the input row and "Text Pair 3", so a submitted text shows up in both at the next
    // refresh.
    const auto readString = [this] { return MyString(); };
    screen.Label("Buttons");
    screen.Button("Button 1", [] { Log::Info("Button 1"); });
    screen.ButtonWithInput("Button 2", "Value", std::bind_front(&SampleCustomDebugger::SetMyString, this), readString);

    screen.Label("Text Pairs");
    screen.Label("Label");
    screen.Label("Text Pair 2", "Some value to copy");
    screen.Label("Text Pair 3", readString);

    screen.Label("Misc");
    screen.Toggle("Toggle", MyBool(), [this](bool on) { SetMyBool(on); });
}

}  // namespace hh::Corvane::Debugger
