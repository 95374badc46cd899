#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/Texture.h"
#include "game/base/KOB_JY_Singleton.h"

namespace hh {

/// Toasts, which queue up and show one at a time, and the generic pop-ups and loading overlay.
class UISystem : public KOB_JY_Singleton<UISystem>, public IInitCallBack {
public:
    enum class NotificationLocation { Top, Middle };
    using Answer = std::function<void(bool)>;

    void Init(Action callBack) override;

    void ShowGenericUINotification(const std::string& message, NotificationLocation loc);
    /// Toasts have no picture: these two show the message alone.
    void ShowGenericUINotification(const std::string& message, const std::string& iconName, NotificationLocation loc);
    void ShowGenericUINotification(const std::string& message, const TexturePtr& texture, NotificationLocation loc);
    void ShowGenericUINotification(const std::string& message, float timeInSeconds, NotificationLocation loc);

    void OpenInfoPopUp(const std::string& info, const std::string& iconID);
    void OpenInfoPopUp(const std::string& info, Answer callbackOnConfirm);
    void OpenInfoPopUp(const std::string& info, const std::string& iconID, Answer callbackOnConfirm);
    void OpenConfirmPopUp(const std::string& message, const std::string& title, Answer onConfirmAction);
    void OpenConfirmPopUp(const std::string& message, const std::string& title, Answer onConfirmAction,
                          const std::string& iconID);

    void ShowGenericLoading();
    void CloseGenericLoading();

private:
    enum class Unsaved { No, Untold, Told };

    struct NotificationQueueItem {
        std::string message;
        NotificationLocation location;
        std::optional<float> seconds;  // the template's own lifetime when unset
    };

    void RegisterNotificationToQ(NotificationQueueItem item);
    void ShowNextNotification();
    void HandleuiElementReturnedBack(SceneObject& obj);
    /// Once in the application's life.
    void TellOfUnsavedProgress();

    std::deque<NotificationQueueItem> notificationQ;  // those still waiting
    Ref<SceneObject> m_ToastOnScreen;
    Ref<SceneObject> genericLoadingCanvas;
    Unsaved m_UnsavedProgress = Unsaved::No;
    bool m_HasLoadedAScene = false;
};

}  // namespace hh
