/*
 * Checks what the player sees around the runner: the skin's animation states, combo effects, the
 * forklift and the flash of a tile. Most steps raise a game event or call the player directly, let
 * some time pass and then read the scene objects. Effects run on simulated time, so the waits are
 * part of what is checked.
 */
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/base/ObjectPool.h"
#include "game/runner/BlockPeeler.h"
#include "game/runner/CharacterModel.h"
#include "game/runner/CharacterVisual.h"
#include "game/runner/ScoringSystem.h"
#include "game/track/ColorChanger.h"
#include "game/track/EnvironmentGenerator.h"
#include "support/RunwayTest.h"

namespace hh {
namespace {

class CharacterVisualTest : public RunwayTest {
protected:
    static CharacterModel& Model() { return *Player().Object().Require<CharacterVisual>().Model(); }
};

TEST_F(CharacterVisualTest, TheSkinActsOutARunAndGoesBackToThePoolFromWhereItKicked) {
    const Animator& animator = *Model().anim;
    EXPECT_EQ(animator.CurrentState(), "Idle");
    Start();
    EXPECT_EQ(animator.CurrentState(), "Run");
    Player().StartKick(5);
    RunFor(0.5);
    const SceneObject& skin = Model().Object();
    // Taken half a second after the kick and compared a second later, so the skin must have
    // stopped following the player by then.
    const Vec3 kickedFrom = skin.Position();
    RunFor(1);
    EXPECT_EQ(animator.CurrentState(), "Cheer");
    EXPECT_EQ(skin.Position(), kickedFrom);

    // Returning the player must also free the skin, which would otherwise stay in use without an
    // owner.
    ObjectPool::Instance().ReturnItemToPool(&Player().Object());
    EXPECT_TRUE(skin.Require<PoolItem>().IsIdle());
}

TEST_F(CharacterVisualTest, OnlyTheTopComboLightsTheSkinAsWellAsTheScoop) {
    const int top = ScoringSystem::Instance().MaxValue();
    // One below the top value lights the scoop alone; the top value adds the big effect.
    ScoringSystem::onPerfectScore.Raise(top - 1, true);
    EXPECT_TRUE(FindActive("ComboFX"));
    EXPECT_FALSE(FindActive("BigComboFX"));
    ScoringSystem::onPerfectScore.Raise(top, true);
    EXPECT_TRUE(FindActive("BigComboFX"));
    RunFor(1);
    EXPECT_FALSE(FindActive("ComboFX") || FindActive("BigComboFX"));
}

TEST_F(CharacterVisualTest, TheForkliftTakesTheColourAndLowersItsForkUnderControl) {
    const auto& forklift = ObjectPool::Instance().Take<BlockPeelerForklift>(GameTags::Misc, "BlockPeelerForklift");
    const BlockColor next = WrongColor();
    ColorChanger::onChangeColor.Raise(next, 1);
    EXPECT_EQ(forklift.coloredParts[0]->material, EnvironmentGenerator::Instance().GetMaterialForBlockColor(next));

    const Vec3 rest = forklift.StackHolderParent->LocalPosition();
    // Control comes first because it moves the fork to the local origin; losing control must then
    // bring it back to the recorded rest position.
    for (const bool inControl : {true, false}) {
        PlayerController::onControl.Raise(inControl);
        RunFor(0.6);
        EXPECT_EQ(forklift.StackHolderParent->LocalPosition(), inControl ? Vec3() : rest);
    }
}

TEST_F(CharacterVisualTest, ABlocksFlashSwitchesItselfOff) {
    ColorBlock& block = LayAhead(20);
    block.ShowAddUX(true);
    RunFor(0.1);
    EXPECT_TRUE(block.fxMR->IsEnabled());
    // The flash is on at 0.1 seconds and must be off by 0.4, with renderer and animator both
    // disabled.
    RunFor(0.3);
    EXPECT_FALSE(block.fxMR->IsEnabled() || block.FXAnim->IsEnabled());
}

}  // namespace
}  // namespace hh
