#pragma once

#include <string>
#include <vector>

#include "game/base/PoolItem.h"
#include "game/progress/UnlockablesManager.h"

namespace hh {

class Image;
class ScrollView;
class Text;

class UIUnlockableItem : public Component {
public:
    Ref<Image> Icon;
    Ref<Text> ItemNameText;

    void Init(const std::string& id, const std::string& displayName);
};

/// Lists what the next level adds to the track, one tile for each thing.
class UIUnlockablesMenu : public Component, public IResetToDefaults {
public:
    static inline Event<> EvenOnClose;

    Ref<SceneObject> content;
    Ref<Text> headerText;
    Ref<ScrollView> scroller;

    void Init(const std::vector<UnlockableDetails>& items);
    void CloseMenu();
    void ResetToDefaults() override;

protected:
    void OnDestroy() override { EvenOnClose.Clear(); }
};

}  // namespace hh
