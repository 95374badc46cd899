#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace hh {

class Text;

/// Browses the characters one by one, on the character that stands in the level.
class UICharacterSelector : public Component {
public:
    Ref<SceneObject> UINextButton;
    Ref<SceneObject> UIPrevButton;
    Ref<SceneObject> CostObj;
    Ref<Text> CostText;

    void Initialize();
    /// A locked character is only tried on: the selection stays.
    void LoadNextCharacter() { Browse(1); }
    void LoadPrevCharacter() { Browse(-1); }
    void UnlockCharacter();
    /// Puts the selected character back, and leads to the main menu.
    void CloseMenu();

private:
    void Browse(int step);
    void Refresh();

    std::string currCharacter;
};

}  // namespace hh
