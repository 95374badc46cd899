#pragma once

#include "engine/scene/Component.h"

namespace hh {

class Slider;

/// Runs start-up: initialises the managers one at a time, moves the loading bar, and loads the main scene once every
/// manager that registered has finished.
class UISplashScreen : public Component {
public:
    static inline Event<> gameDataLoaded;

    Ref<Slider> LoadingBarSlider;

    static void RegisterSingleton(SceneObject& go);
    static void UnRegisterSingleton(SceneObject& go);

protected:
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(LoadGame()); }

private:
    Routine LoadGame();
    Routine LoadScriptsInOrder();

    static inline Ref<UISplashScreen> _instance;
    bool m_StepDone = false;
};

/// Asks the host for the game's frame rate.
class FrameRate : public Component {
public:
    static constexpr int kFramesPerSecond = 60;

protected:
    void OnFirstFrame() override;
};

}  // namespace hh
