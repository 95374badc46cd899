#pragma once

#include "engine/scene/Component.h"

namespace hh {

class Image;

class UISettingsMenu : public Component {
public:
    /// Whether vibration is now on.
    static inline Event<bool> EventOnVibrationChange;

    Ref<Image> VolumeOn;
    Ref<Image> VolumeOff;
    /// What the sound row shows in each state, its icon among it.
    Ref<SceneObject> SoundOnLook;
    Ref<SceneObject> SoundOffLook;
    Ref<SceneObject> VibrateOn;
    Ref<SceneObject> VibrateOff;
    Ref<SceneObject> GPDRButtonObj;
    Ref<SceneObject> CheatMenuObj;

    void Initialize();
    void SetSoundOnOff();
    void ToggleVibrate();
    void EditGPDRSettings();
    void LoadCheatMenu();
    void CloseMenu();

protected:
    void OnDestroy() override { EventOnVibrationChange.Clear(); }

private:
    void RefreshIndicators();
};

}  // namespace hh
