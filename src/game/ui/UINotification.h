#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace hh {

class Text;

/// A toast's lifetime, in scaled seconds from when it is shown.
class UINotification : public Component {
public:
    float defLifeTime = 2.5f;

    void CloseNotificationAfterSeconds(float seconds);

protected:
    void OnEnable() override;

private:
    Routine CloseAfter(float seconds);
};

/// A toast's text.
class UIInfoNotification : public Component {
public:
    Ref<Text> infoText;

    void Initialize(const std::string& info);
    void Initialize(const std::string& info, const std::string& /*iconName*/) { Initialize(info); }
    void Initialize(const std::string& info, const TexturePtr& /*texture*/) { Initialize(info); }
};

}  // namespace hh
