/*
 * Runs the settings screen from two stored flags, mute and no-vibrate, in which 1 means off. Each
 * toggle reads its flag, applies the opposite, stores it and redraws. The redraw reads the flags
 * back from storage, so it has to come after the store or it would show the old state.
 */
#include "game/ui/UISettingsMenu.h"

#include "engine/Application.h"
#include "engine/audio/Mixer.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Graphic.h"
#include "game/base/CurrentGame.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/VibrationManager.h"
#include "game/ui/UIMainMenu.h"
#include "publisher/Corvane.h"

namespace hh {

void UISettingsMenu::Initialize() {
    RefreshIndicators();
    // Hidden until the answer arrives, so the button does not show before it is known to apply.
    GPDRButtonObj->SetActive(false);
    Corvane::RequestGdprApplicability([button = GPDRButtonObj](bool applies) { button->SetActive(applies); });
    CheatMenuObj->SetActive(Application::IsDevelopmentBuild());
}

void UISettingsMenu::RefreshIndicators() {
    const bool muted = Settings::GetInt(AudioManager::kMuteKey) == 1;
    VolumeOn->SetEnabled(!muted);
    VolumeOff->SetEnabled(muted);
    SoundOnLook->SetActive(!muted);
    SoundOffLook->SetActive(muted);
    const bool still = Settings::GetInt(VibrationManager::kNoVibrateKey) == 1;
    VibrateOn->SetActive(!still);
    VibrateOff->SetActive(still);
}

void UISettingsMenu::SetSoundOnOff() {
    const bool mute = Settings::GetInt(AudioManager::kMuteKey) == 0;
    // The mixer works in decibels, where 0 means unchanged volume and not silence.
    Mixer::Main().SetFloat("masterVol", mute ? Mixer::kSilentDecibels : 0);
    Settings::SetInt(AudioManager::kMuteKey, mute ? 1 : 0);
    RefreshIndicators();
}

void UISettingsMenu::ToggleVibrate() {
    const bool switchOff = Settings::GetInt(VibrationManager::kNoVibrateKey) == 0;
    if (switchOff) Corvane::TrackCustomEvent("SwitchOffVibrate", {{"Level", std::int64_t{CurrentGame->level}}});
    // The event and the flag have opposite senses: switching off raises false and stores 1.
    // Listeners run before the flag is stored, so they must go by the argument, as the key still
    // holds the old value.
    EventOnVibrationChange.Raise(!switchOff);
    Settings::SetInt(VibrationManager::kNoVibrateKey, switchOff ? 1 : 0);
    RefreshIndicators();
}

void UISettingsMenu::EditGPDRSettings() { Corvane::ShowGDPRSettings(); }

void UISettingsMenu::LoadCheatMenu() { ObjectPool::Instance().GetItemFromPool(GameTags::UI, "UI_CheatMenu"); }

void UISettingsMenu::CloseMenu() { ObjectPool::Instance().ReturnItemToPool(&Object(), UIMainMenu::Open); }

}  // namespace hh
