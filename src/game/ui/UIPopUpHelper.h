#pragma once

#include <functional>
#include <string>

#include "game/base/PoolItem.h"

namespace hh {

class Image;
class Text;

/// An information or confirmation pop-up. An awaited answer is reported after the press, not inside it.
class UIPopUpHelper : public Component, public IResetToDefaults {
public:
    using Answer = std::function<void(bool)>;

    Ref<Text> InfoText;
    Ref<Text> PopUpTitle;  // optional
    Ref<Image> OptionalIcon;
    std::string defaultTitle = "Are You Sure?";

    void Initialize(const std::string& infoMessage, const std::string& iconID);
    void Initialize(const std::string& message, Answer onConfirmAction);
    void Initialize(const std::string& message, const std::string& title, Answer onConfirmAction);
    void Initialize(const std::string& message, const std::string& title, Answer onConfirmAction,
                    const std::string& iconID);

    void Confirm();
    void Ok();
    void Cancel();
    void CloseMenu();

    void ResetToDefaults() override;

private:
    void ShowIcon(const std::string& iconID);
    void Reply(bool confirmed);
    Routine WaitForAnswer();

    bool flag = false;  // an answer is awaited
    bool isConfirm = false;
    Answer confirmCallback;
};

}  // namespace hh
