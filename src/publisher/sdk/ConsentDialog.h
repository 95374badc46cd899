#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace hh {
class Text;
}

namespace hh::sdk {

/// Asks for consent, and destroys itself with the answer.
class ConsentDialog : public Component {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Publisher/ConsentDialog";

    Event<bool> onAnswered;
    /// Tells the stored answer, or before the first one where to change it later.
    Ref<Text> status;
    /// Becomes a link to the data folder.
    Ref<Text> folderLink;

    void Accept() { Close(true); }
    void Decline() { Close(false); }

protected:
    void OnEnable() override;

private:
    void Close(bool consent);
};

}  // namespace hh::sdk
