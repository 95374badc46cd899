#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace hh {

class Text;

/// A yes/no pop-up that answers at once, and at most once.
class UIConfirmMenu : public Component {
public:
    Ref<Text> Title;
    Ref<Text> MsgText;

    void Init(const std::string& title, const std::string& message, std::function<void(bool)> onClickCallback);
    void OnClickYes();
    void OnClickNo();
    void CloseMenu();

protected:
    void OnDisable() override;

private:
    void Reply(bool yes);

    std::function<void(bool)> clickCB;
};

}  // namespace hh
