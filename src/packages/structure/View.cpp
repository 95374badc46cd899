/*
 * Binds a view to the `Fabric` and fades it in and out. Binding initialises it, sets its starting
 * alpha and waits for its view models. After that `SetVisibility` starts the timer, whose ticks
 * move the alpha and whose stop event settles the final state.
 */
#include "packages/structure/View.h"

#include "engine/scene/SceneObject.h"
#include "packages/data/Database.h"
#include "packages/structure/Fabric.h"

namespace hh {

View::View() {
    m_Timer.onTick.Subscribe(
        this, [this] { SetAlpha(Lerp(fadeInfo.source, fadeInfo.Target(), m_Timer.NormalizedElapsed())); });
    m_Timer.onStop.Subscribe(this, &View::EndFade);
}

void View::OnFirstFrame() {
    Database::Subscribe(this, [this] { FabricFacade::BindView(*this); });
}

void View::Initialize(FabricRetailer& retailer) {
    disposed = false;
    OnInitialization(retailer);

    const bool isShown = visibility == Visibility::Visible || visibility == Visibility::FadingIn;
    SetAlpha(isShown ? 1 : 0);
    if (!isShown) Object().SetActive(false);

    if (m_Wait.IsOver()) {
        OnViewModelsReady();
        return;
    }
    retailer.viewModelAdded.Subscribe(
        &m_Wait, [this](FabricRetailer& from, IViewModel& viewModel) { OnViewModelAdded(from, viewModel); });
}

void View::SetVisibility(bool isVisible) {
    // During a fade its direction counts, not the active flag, since a view fading out is still
    // active.
    const bool isHeadingForShown = m_Timer.IsRunning() ? fadeInfo.isFadeIn : Object().IsActiveInHierarchy();
    if (isHeadingForShown == isVisible) return;

    // `Stop` does not raise `onStop`, so an interrupted fade never reaches `EndFade`.
    m_Timer.Stop();
    visibilityChanged.Raise(*this);
    Object().SetActive(true);
    // Starting from the current alpha avoids a jump: a fade-in reversed at 0.4 goes from 0.4 to 0
    // and stands at 0.2 halfway through.
    fadeInfo = {Alpha(), isVisible};
    visibility = isVisible ? Visibility::FadingIn : Visibility::FadingOut;
    if (fadingDuration > 0) {
        m_Timer.Start(fadingDuration);
    } else {
        EndFade();
    }
}

void View::EndFade() {
    SetAlpha(fadeInfo.Target());
    visibility = fadeInfo.isFadeIn ? Visibility::Visible : Visibility::Hidden;
    Object().SetActive(fadeInfo.isFadeIn);
}

void View::Dispose() {
    if (disposed) return;
    disposed = true;
    FabricFacade::UnbindView(*this);
    m_Wait.Cancel();
    DisposeManaged();
    DisposeUnmanaged();
}

}  // namespace hh
