#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/flow/RunDetails.h"

namespace hh {

class Image;
class ParticleSystem;
class Tween;

/// Shows the game manager's fever gauge: filling, draining during a fever, or sliding down after a hit.
class UIFeverModeBar : public Component {
public:
    Ref<Image> FillerBar;
    Ref<SceneObject> MainContainer;
    Ref<ParticleSystem> FeverFX;
    Color feverModeDrainCol = Color::Hex(0xECC000);
    Color feverModeFillUpCol = Color::Hex(0x2ADD29);

protected:
    void OnEnable() override;

private:
    void UpdateProgress();
    Tween SlideTo(float fill, float seconds, const Color& color);
    void Cancel();
    void OnFeverMode(bool on);
    void Hide();

    FeverModeParams fmp;
    bool cancelInProgress = false;
    bool feverInProgress = false;
};

}  // namespace hh
