/*
 * Keeps the splash screen's registry in step with the persistent managers: each one joins on
 * creation and leaves when its start-up step ends.
 */
#include "game/base/KOB_JY_Singleton.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/flow/UISplashScreen.h"

namespace hh {

void SingletonBase::FinishInit(const Action& callBack) {
    // The callback runs first, while this manager is still registered.
    if (callBack) callBack();
    UISplashScreen::UnRegisterSingleton(Object());
}

void SingletonBase::Register(bool& isCreated) {
    // `exchange` returns the old value: false for the first manager, which stays, and true for a
    // later one.
    if (std::exchange(isCreated, true)) Object().Destroy();
    UISplashScreen::RegisterSingleton(Object());
}

void SingletonBase::ReportDuplicates() {
    Log::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the scene "
        "might fix it.");
}

SceneObject& SingletonBase::CreateHolder(const std::type_info& type) {
    SceneObject& holder = SceneObject::Create("(singleton) " + TypeName(type));
    holder.KeepAcrossScenes();
    Log::Info("[Singleton] An instance of {} is needed, so '{}' was created to survive scene loads.", TypeName(type),
              holder.Name());
    return holder;
}

}  // namespace hh
