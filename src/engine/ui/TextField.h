#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace hh {

/// One line of typed text. A tap gives it the keyboard; Enter or a press elsewhere ends the edit.
class TextField : public Control {
public:
    Event<const std::string&> onEndEdit;
    Ref<Text> label;
    std::string text;
    std::string placeholder;
    bool integersOnly = false;
    int maxLength = 32;  // characters

    bool IsEditing() const { return m_Editing; }

    void OnClick(const PointerEvent& event) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Type(std::string_view typed);
    void EraseLast();
    void EndEdit();
    void SetEditing(bool editing);

    bool m_Editing = false;
};

}  // namespace hh
