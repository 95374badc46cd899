/*
 * Queues toasts and opens pop-ups and the loading overlay from the pool. Every toast overload ends
 * in RegisterNotificationToQ, and ShowNextNotification takes from the queue only while
 * m_ToastOnScreen is empty. The animator's event for a returned element frees that slot and shows
 * the next toast, so one that is never reported back holds up the rest. Pop-ups do not go through
 * the queue. A failed save is kept in m_UnsavedProgress until it can be told.
 */
#include "game/ui/UISystem.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/base/ObjectPool.h"
#include "game/flow/LevelLoader.h"
#include "game/ui/UIAnimator.h"
#include "game/ui/UINotification.h"
#include "game/ui/UIPopUpHelper.h"
#include "packages/localization/Localization.h"

namespace hh {
namespace {

constexpr std::string_view kInfoPopUp = "UI_InfoPopUp";
constexpr std::string_view kConfirmPopUp = "UI_ConfirmMenu";

SceneObject* TakeScreen(std::string_view name) { return ObjectPool::Instance().GetItemFromPool(GameTags::UI, name); }

template <class... Args>
void OpenPopUp(std::string_view name, Args&&... args) {
    // If the pool gives no screen, nothing opens and a callback among the arguments is never
    // called.
    if (SceneObject* popUp = TakeScreen(name)) popUp->Require<UIPopUpHelper>().Initialize(std::forward<Args>(args)...);
}

}  // namespace

void UISystem::Init(Action callBack) {
    UIAnimator::uiElementReturnedBack.Subscribe(this, &UISystem::HandleuiElementReturnedBack);
    // A scene load takes every toast away, so a save that fails during start-up or a load is told of after it.
    Files::progressUnsaved.Subscribe(this, [this] {
        // Only No moves to Untold, so a failure after the message was given does not bring it up
        // again.
        if (m_UnsavedProgress == Unsaved::No) m_UnsavedProgress = Unsaved::Untold;
        if (m_HasLoadedAScene && !LevelLoader::Instance().IsLoading()) TellOfUnsavedProgress();
    });
    LevelLoader::afterLevelLoad.Subscribe(this, [this](const std::string&) {
        m_HasLoadedAScene = true;
        TellOfUnsavedProgress();
    });
    FinishInit(callBack);
}

void UISystem::TellOfUnsavedProgress() {
    // Once is enough: every later save tries again, and the log says when it fails.
    if (m_UnsavedProgress != Unsaved::Untold) return;
    // Told means queued, not seen: the toast may still wait behind others.
    m_UnsavedProgress = Unsaved::Told;
    Log::Warning("The player is told that progress is not being saved");
    ShowGenericUINotification(Translate("progress_not_saved"), NotificationLocation::Top);
}

void UISystem::ShowGenericUINotification(const std::string& message, NotificationLocation loc) {
    RegisterNotificationToQ({message, loc});
}

void UISystem::ShowGenericUINotification(const std::string& message, const std::string& /*iconName*/,
                                         NotificationLocation loc) {
    ShowGenericUINotification(message, loc);
}

void UISystem::ShowGenericUINotification(const std::string& message, const TexturePtr& /*texture*/,
                                         NotificationLocation loc) {
    ShowGenericUINotification(message, loc);
}

void UISystem::ShowGenericUINotification(const std::string& message, float timeInSeconds, NotificationLocation loc) {
    RegisterNotificationToQ({message, loc, timeInSeconds});
}

void UISystem::RegisterNotificationToQ(NotificationQueueItem item) {
    notificationQ.push_back(std::move(item));
    ShowNextNotification();
}

void UISystem::ShowNextNotification() {
    // A toast whose template is missing is dropped.
    while (!m_ToastOnScreen && !notificationQ.empty()) {
        const NotificationQueueItem item = std::move(notificationQ.front());
        notificationQ.pop_front();
        m_ToastOnScreen = TakeScreen(item.location == NotificationLocation::Top ? "UI_InfoNotification"
                                                                                : "UI_InfoNotificationMiddle");
        // The slot is still null here, so the loop tries the next one. If the first of three has
        // no template, the second shows and the third waits.
        if (!m_ToastOnScreen) continue;
        m_ToastOnScreen->Require<UIInfoNotification>().Initialize(item.message);
        // This tests whether a time was given, not its value, so 0 seconds still counts as a time.
        if (item.seconds) m_ToastOnScreen->Require<UINotification>().CloseNotificationAfterSeconds(*item.seconds);
    }
}

void UISystem::HandleuiElementReturnedBack(SceneObject& obj) {
    // The overlay may come back without CloseGenericLoading. Forgetting it here keeps a later
    // close from returning an object that the pool has since handed to someone else.
    if (genericLoadingCanvas == &obj) genericLoadingCanvas = nullptr;
    // Other elements raise this event too, and only the current toast's own return may free the
    // slot.
    if (m_ToastOnScreen != &obj) return;
    // This must come before the call below, whose loop does not run while the slot is taken.
    m_ToastOnScreen = nullptr;
    ShowNextNotification();
}

void UISystem::OpenInfoPopUp(const std::string& info, const std::string& iconID) {
    OpenPopUp(kInfoPopUp, info, iconID);
}

void UISystem::OpenInfoPopUp(const std::string& info, Answer callbackOnConfirm) {
    OpenPopUp(kInfoPopUp, info, std::move(callbackOnConfirm));
}

void UISystem::OpenInfoPopUp(const std::string& info, const std::string& iconID, Answer callbackOnConfirm) {
    // Initialize has no form that takes an icon and an answer without a title, so a title argument
    // has to be passed.
    OpenPopUp(kInfoPopUp, info, "", std::move(callbackOnConfirm), iconID);
}

void UISystem::OpenConfirmPopUp(const std::string& message, const std::string& title, Answer onConfirmAction) {
    OpenPopUp(kConfirmPopUp, message, title, std::move(onConfirmAction));
}

void UISystem::OpenConfirmPopUp(const std::string& message, const std::string& title, Answer onConfirmAction,
                                const std::string& iconID) {
    OpenPopUp(kConfirmPopUp, message, title, std::move(onConfirmAction), iconID);
}

void UISystem::ShowGenericLoading() {
    // An overlay already up is returned first; otherwise its pointer would be overwritten and
    // nothing could close it from here.
    CloseGenericLoading();
    genericLoadingCanvas = TakeScreen("UI_GenericLoadingDisplay");
}

void UISystem::CloseGenericLoading() {
    // The member is cleared before the return, so it no longer points at the overlay while the
    // pool handles it.
    ObjectPool::Instance().ReturnItemToPool(std::exchange(genericLoadingCanvas, nullptr));
}

}  // namespace hh
