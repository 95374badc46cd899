/*
 * Forwards the engine's button clicks as events, and switches named sets of buttons on and off. A
 * rewarded-video button extends the click with the video, and reports availability, start and
 * result as further events. The hub remembers which name is shown, and hiding forgets it.
 */
#include "game/shop/ButtonHub.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "publisher/Corvane.h"

namespace hh {
namespace {

void SetActive(const ButtonHubState& state, bool active) {
    for (const Ref<ButtonHandler>& button : state.buttons) button->Object().SetActive(active);
}

}  // namespace

// `Click` is virtual, so this one subscription also reaches a derived button's override.
void ButtonHandler::OnCreate() { Object().Require<Button>().onClick.Subscribe(this, &ButtonHandler::Click); }

void ButtonHandler::SetInteractable(bool interactable) {
    auto& button = Object().Require<Button>();
    if (button.interactable == interactable) return;
    button.interactable = interactable;
    interactableChanged.Raise(interactable);
}

void ButtonRV::OnEnable() {
    Corvane::SubscribeOnRewardedVideoLoaded(this, [this](bool available) { onRVLoaded.Raise(available); });
}

void ButtonRV::OnDisable() { Corvane::UnSubscribeOnRewardedVideoLoaded(this); }

void ButtonRV::Click() {
    ButtonHandler::Click();
    // Announced first, since a video that cannot be shown completes at once.
    onRVStarted.Raise();
    Corvane::ShowRewardedVideo(this, [this](bool rewarded) { onRVCompleted.Raise(rewarded); });
}

void IconRV::SetLoaded(bool loaded) {
    video->SetActive(loaded);
    loading->SetActive(!loaded);
}

void ButtonHub::Show(std::string_view stateName) {
    const auto state = std::ranges::find(states, stateName, &ButtonHubState::name);
    if (state == states.end() || stateName == m_Current) return;
    // Hiding comes first: it clears `m_Current` and turns off the buttons of each state, so a
    // button shared by the old and the new state still ends up active.
    Hide();
    m_Current = stateName;
    SetActive(*state, true);
}

void ButtonHub::Hide() {
    m_Current.clear();
    for (const ButtonHubState& state : states) SetActive(state, false);
}

}  // namespace hh
