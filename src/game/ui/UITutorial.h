#pragma once

#include "engine/scene/Component.h"

namespace hh {

class Image;
class VideoPlayer;

/// Shows a clip of the game being played.
class UITutorial : public Component {
public:
    /// Whether a tutorial holds the run up. This one comes after the run, and so never raises it.
    static inline Event<bool> onTutorialStatus;

    Ref<Image> rawImg;
    Ref<VideoPlayer> videoPlayer;

    void CloseMenu();

protected:
    void OnEnable() override { StartRoutine(PlayVideo()); }

private:
    Routine PlayVideo();
};

enum class TutorialComponent { FingerTap };

/// An element of a tutorial that reports being tapped.
class UITutorialComponent : public Component {
public:
    static inline Event<TutorialComponent> onComponentEvent;

    TutorialComponent CompType = TutorialComponent::FingerTap;

    void OnComponentEvent() { onComponentEvent.Raise(CompType); }
};

}  // namespace hh
