/*
 * Works the game through its buttons and labels, found by name among the active objects.
 * `StartRun` brings the game to the wanted level and goes through `Press`, which waits on
 * `CanPress` before it taps.
 */
#include "support/FlowTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"
#include "game/progress/KOBVirtualStorage.h"
#include "game/runner/PlayerController.h"

namespace hh {

std::int64_t FlowTest::Coins() { return VirtualStorage::GetItemBalance(VirtualAssets::COINS_ITEM_ID); }

std::int64_t FlowTest::Gems() { return VirtualStorage::GetItemBalance(VirtualAssets::GEMS_ITEM_ID); }

std::string FlowTest::TextOf(std::string_view name) {
    const SceneObject* object = FindActive(name);
    const Text* label = object ? object->GetInChildren<Text>() : nullptr;
    return label ? label->text : "(not shown)";
}

bool FlowTest::CanPress(std::string_view button) {
    const SceneObject* object = FindActive(button);
    // The hit test at the centre returns another object when something covers the button.
    return object && object->Require<Button>().IsUsable() &&
           PressTargetAt(object->Require<UIRect>().ScreenBounds().Center()) == object;
}

void FlowTest::Press(std::string_view button, double patience) {
    ASSERT_TRUE(RunUntil([button] { return CanPress(button); }, patience)) << button << " never came";
    // No frame runs between the successful check and this lookup, so the result is not null.
    Tap(*FindActive(button));
}

void FlowTest::StartRun(int level) {
    if (!app) Boot();
    // Reloads only when the level differs or the play button is not showing.
    if (level != Game().PlayerLevel() || !FindActive("PlayButton")) GoToLevel(level);
    Press("PlayButton");
    ASSERT_TRUE(Game().IsGameInProgress());
}

void FlowTest::StartStillRun(int level) {
    StartRun(level);
    Game().LocalPlayerController()->SetEnabled(false);
}

}  // namespace hh
