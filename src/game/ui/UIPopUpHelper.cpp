/*
 * Fills a pop-up, takes its answer and closes it. With an answer callback, Initialize starts a
 * routine that waits on flag; a button press stores the answer and clears flag, and the routine
 * then calls back and closes. Without a callback form in use, a press closes the pop-up directly.
 */
#include "game/ui/UIPopUpHelper.h"

#include "engine/ui/Graphic.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/SpritesManager.h"

namespace hh {

void UIPopUpHelper::Initialize(const std::string& infoMessage, const std::string& iconID) {
    InfoText->text = infoMessage;
    ShowIcon(iconID);
}

void UIPopUpHelper::Initialize(const std::string& message, Answer onConfirmAction) {
    confirmCallback = std::move(onConfirmAction);
    InfoText->text = message;
    // A routine still waiting from an earlier call would watch the same flag and answer as well,
    // so it is stopped first.
    StopAllRoutines();
    StartRoutine(WaitForAnswer());
}

void UIPopUpHelper::Initialize(const std::string& message, const std::string& title, Answer onConfirmAction) {
    if (PopUpTitle) PopUpTitle->text = title;
    Initialize(message, std::move(onConfirmAction));
}

void UIPopUpHelper::Initialize(const std::string& message, const std::string& title, Answer onConfirmAction,
                               const std::string& iconID) {
    Initialize(message, title, std::move(onConfirmAction));
    ShowIcon(iconID);
}

void UIPopUpHelper::Confirm() { Reply(true); }

void UIPopUpHelper::Ok() { Reply(true); }

void UIPopUpHelper::Cancel() { Reply(false); }

void UIPopUpHelper::CloseMenu() { ObjectPool::Instance().ReturnItemToPool(&Object()); }

void UIPopUpHelper::ResetToDefaults() {
    StopAllRoutines();
    InfoText->text.clear();
    flag = isConfirm = false;
    confirmCallback = nullptr;
    if (PopUpTitle) PopUpTitle->text = defaultTitle;
    if (OptionalIcon) OptionalIcon->sprite = SpritesManager::Instance().GetEmptySprite();
}

void UIPopUpHelper::ShowIcon(const std::string& iconID) {
    if (OptionalIcon) OptionalIcon->sprite = SpritesManager::Instance().GetUIIconFor(iconID);
}

void UIPopUpHelper::Reply(bool confirmed) {
    // The exchange also ends the wait, so isConfirm must be set before the routine next runs.
    if (!std::exchange(flag, false)) return CloseMenu();
    isConfirm = confirmed;
}

Routine UIPopUpHelper::WaitForAnswer() {
    flag = true;
    while (flag) co_await Wait::Frame();
    // The callback runs before the pop-up goes back, since ResetToDefaults clears both the
    // callback and the answer.
    if (confirmCallback) Guarded(confirmCallback, isConfirm);
    CloseMenu();
}

}  // namespace hh
