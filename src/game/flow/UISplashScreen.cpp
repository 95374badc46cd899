/*
 * Drives start-up with two routines side by side. One initialises the managers in hierarchy order,
 * while the other moves the bar and waits for the shared list of registered managers to empty
 * before loading the main scene.
 */
#include "game/flow/UISplashScreen.h"

#include "engine/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/PersistentObject.h"

namespace hh {
namespace {

constexpr float kStartDelay = 0.5f;

/// The managers that start-up is still waiting for.
AppScoped<std::vector<Ref<SceneObject>>> singletonList;

/// A manager that throws would never report back, and would hold the splash screen up for ever.
void InitOrFail(IInitCallBack& manager, const Action& callBack) {
    try {
        manager.Init(callBack);
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        throw FatalError(std::string("Start-up failed: ") + error.what());
    }
}

}  // namespace

void UISplashScreen::RegisterSingleton(SceneObject& go) { singletonList->emplace_back(go); }

void UISplashScreen::UnRegisterSingleton(SceneObject& go) {
    if (_instance) {
        Slider& bar = *_instance->LoadingBarSlider;
        // Counts this manager as finished before it leaves the list: with a maximum of 10, the
        // first of ten sets 1 and the last sets 10.
        bar.SetValue(bar.Max() - static_cast<float>(singletonList->size()) + 1);
    }
    const auto found = std::find(singletonList->begin(), singletonList->end(), &go);
    if (found != singletonList->end()) singletonList->erase(found);
}

void UISplashScreen::OnCreate() {
    _instance = this;
    LoadingBarSlider->SetValue(0);
}

Routine UISplashScreen::LoadGame() {
    co_await Wait::Seconds(kStartDelay);
    StartRoutine(LoadScriptsInOrder());
    LoadingBarSlider->SetRange(0, static_cast<float>(singletonList->size()));
    while (!singletonList->empty()) {
        // Creeps forward between managers; the next one to finish sets the exact value.
        LoadingBarSlider->SetValue(LoadingBarSlider->Value() + Time::Delta());
        co_await Wait::Frame();
    }
    LevelLoader::Instance().LoadLevel(GameLevels::MainLevel);
}

Routine UISplashScreen::LoadScriptsInOrder() {
    const auto* root = Scenes::Find<PersistentObject>();
    if (!root) co_return;
    const auto found = root->Object().GetAllInChildren<IInitCallBack>();
    // Held as references that turn null, since a manager may be destroyed while an earlier one is
    // still starting.
    const std::vector<Ref<IInitCallBack>> callByOrderGameObjects(found.begin(), found.end());
    const Action done = [self = Ref<UISplashScreen>(this)] {
        if (self) self->m_StepDone = true;
    };

    for (const auto& manager : callByOrderGameObjects) {
        // Reset before Init, which may call back at once; resetting afterwards would wipe that
        // answer and wait for ever. A destroyed manager counts as done.
        m_StepDone = !manager;
        if (manager) InitOrFail(*manager, done);
        while (!m_StepDone) co_await Wait::Frame();
        co_await Wait::Frame();
    }
    gameDataLoaded.Raise();
}

void FrameRate::OnFirstFrame() { Application::GetHost().SetTargetFrameRate(kFramesPerSecond); }

}  // namespace hh
