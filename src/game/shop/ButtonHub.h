#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace hh {

class Button;

/// Stands for the `Button` on its object.
class ButtonHandler : public Component {
public:
    Event<> onClick;
    /// For the button's look.
    Event<bool> interactableChanged;

    void SetInteractable(bool interactable);

protected:
    void OnCreate() override;
    virtual void Click() { onClick.Raise(); }
};

/// A button that shows a rewarded video.
class ButtonRV : public ButtonHandler {
public:
    /// With the availability: as it is enabled, and at each change.
    Event<bool> onRVLoaded;
    Event<> onRVStarted;
    /// With whether the reward was earned.
    Event<bool> onRVCompleted;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Click() override;
};

/// Shows whether a video is ready or still loading.
class IconRV : public Component {
public:
    Ref<SceneObject> video;
    Ref<SceneObject> loading;

    void SetLoaded(bool loaded);
};

struct ButtonHubState {
    std::string name;
    std::vector<Ref<ButtonHandler>> buttons;
};

/// Shows one set of buttons at a time. A button may be in several.
class ButtonHub : public Component {
public:
    std::vector<ButtonHubState> states;

    /// An unknown name changes nothing.
    void Show(std::string_view stateName);
    void Hide();

private:
    std::string m_Current;
};

}  // namespace hh
