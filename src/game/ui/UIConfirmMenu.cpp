/*
 * Fills in a pop-up's texts, passes a click on to the stored callback as true or false, and
 * returns the object to the pool.
 */
#include "game/ui/UIConfirmMenu.h"

#include "engine/ui/Graphic.h"
#include "game/base/ObjectPool.h"

namespace hh {

void UIConfirmMenu::Init(const std::string& title, const std::string& message,
                         std::function<void(bool)> onClickCallback) {
    Title->text = title;
    MsgText->text = message;
    clickCB = std::move(onClickCallback);
}

void UIConfirmMenu::OnClickYes() { Reply(true); }

void UIConfirmMenu::OnClickNo() { Reply(false); }

void UIConfirmMenu::CloseMenu() { ObjectPool::Instance().ReturnItemToPool(&Object()); }

void UIConfirmMenu::OnDisable() { clickCB = nullptr; }

void UIConfirmMenu::Reply(bool yes) {
    // Emptied before the call, so a click made while the callback runs finds nothing left to
    // answer.
    if (const auto callback = std::exchange(clickCB, nullptr)) Guarded(callback, yes);
    CloseMenu();
}

}  // namespace hh
