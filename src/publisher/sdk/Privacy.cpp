/*
 * Keeps the player's consent as one integer setting, from which each query is worked out afresh,
 * and puts up the dialog that asks for it. An answer is first stored, then raised to the general
 * listeners, and last passed to the callbacks given to `Ask`, because the dialog's own handler is
 * subscribed before theirs.
 */
#include "publisher/sdk/Privacy.h"

#include "engine/scene/Templates.h"
#include "engine/storage/Settings.h"
#include "publisher/sdk/ConsentDialog.h"

namespace hh::sdk::Privacy {
namespace {

constexpr std::string_view kConsentKey = "corvane_consent";

Ref<ConsentDialog> g_Dialog;

void OpenDialog() {
    SceneObject& root = Templates::Instantiate(ConsentDialog::kTemplatePath);
    root.KeepAcrossScenes();
    g_Dialog = root.Require<ConsentDialog>();
    g_Dialog->onAnswered.Subscribe(g_Dialog, [](bool consent) {
        // Cleared first, so that a listener that calls `Ask` gets a new dialog and not the
        // answered one.
        g_Dialog = nullptr;
        StoreAnswer(consent);
        onAnswered.Raise(consent);
    });
}

}  // namespace

std::optional<bool> Answer() {
    const int stored = Settings::GetInt(kConsentKey, -1);
    // A number other than 0 and 1, such as the default of -1, counts as no answer.
    return stored == 0 || stored == 1 ? std::optional(stored == 1) : std::nullopt;
}

void StoreAnswer(bool consent) { Settings::SetInt(kConsentKey, consent ? 1 : 0); }

bool HasConsent() { return Answer().value_or(false); }

std::string_view AdvertisingIdStatus() {
    const std::optional<bool> answer = Answer();
    if (!answer) return "NotDetermined";
    return *answer ? "Authorized" : "Denied";
}

void Ask(Action onClosed) {
    if (!g_Dialog) OpenDialog();
    if (onClosed) g_Dialog->onAnswered.Subscribe(g_Dialog, [onClosed = std::move(onClosed)](bool) { onClosed(); });
}

}  // namespace hh::sdk::Privacy
