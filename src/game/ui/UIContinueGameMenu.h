#pragma once

#include "engine/scene/Component.h"

namespace hh {

class Image;

/// Offers a revive for a rewarded video. Each opening has exactly one outcome.
class UIContinueGameMenu : public Component {
public:
    /// The video was watched to its end.
    static inline Event<> onContinueGame;

    Ref<Image> FillerImg;
    Ref<SceneObject> NoThanksBtnObj;

    /// `negCallback` runs if the offer is declined, lapses or its video fails.
    void Init(Action negCallback);
    void OnContinue();
    void OnSkip();

protected:
    void OnDisable() override { Answer(); }

private:
    /// False if the offer has been answered already.
    bool Answer();
    void Close(bool watched);

    Action skipCallback;
    bool m_IsAnswered = false;
};

}  // namespace hh
