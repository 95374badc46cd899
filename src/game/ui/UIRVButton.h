#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/base/BlockColor.h"

namespace hh {

class Text;

/// A button that offers something for a rewarded video. It hides if there is no video at its first frame, and once its
/// video has been watched.
class UIRVButton : public Component {
public:
    /// The video's placement tag.
    std::string m_TrackingID;

    virtual void OnButtonClick();

protected:
    UIRVButton() = default;

    void OnFirstFrame() override;
    virtual void OnRVWatched();
};

/// Starts the run in a fever.
class UIFeverRVStart : public UIRVButton {
public:
    static inline Event<> EventOnFeverRVStart;

    /// Waits for a boss to make its entrance, during which the fever would burn down with no run.
    void OnButtonClick() override;

protected:
    void OnCreate() override { m_TrackingID = "FeverAtStart"; }
    void OnDestroy() override { EventOnFeverRVStart.Clear(); }
    void OnRVWatched() override;
};

struct StackRVStartData {
    int count = 0;
    ColorBlockHeight colorBlockHeight = ColorBlockHeight::Default;

    static StackRVStartData Load();
};

/// Shows an offer of extra pieces. Nothing grants them, so it must stay off the screens.
class UIStackRVStart : public UIRVButton {
public:
    StackRVStartData m_StackRVStartData;
    Ref<Text> m_StackRVText;

protected:
    void OnFirstFrame() override;
};

}  // namespace hh
