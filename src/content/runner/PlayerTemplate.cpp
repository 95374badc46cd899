#include "content/Directions.h"
#include "content/runner/RunnerEffects.h"
#include "content/runner/RunnerTemplates.h"
#include "engine/spline/SplineFollower.h"
#include "game/base/Tags.h"
#include "game/runner/CharacterVisual.h"
#include "game/runner/PlayerController.h"
#include "game/shop/KTRWrapper.h"
#include "game/track/SplineFollowerHelper.h"

namespace hh::content {
namespace {

/// A little wider than the widest gap between lanes, so that there is no running between them.
constexpr float kCatchWidth = 1.35f;

void AddEffects(SceneObject& root, PlayerController& player) {
    player.ColorChangeFX = AddEffect(root, "ColorChangeFX", ColorSplash(), {0, 2, 1});
    player.SpeedFX = AddEffect(root, "SpeedFX", SpeedLines(), {0, 5, 26}, kBackwards);
    player.feverFireFX = AddEffect(root, "FeverFireFX", FeverFire(), {0, 1.2f, 0}, {-40, 180, 0});
    player.KickFX = AddEffect(root, "KickFX", KickSparks(), {0, 2, 1.5f});
    AddEffect(player.KickFX->Object(), "Shockwave", Shockwave());
    player.upgfx_kick = AddEffect(root, "KickUpgradeFX", UpgradeStars(Color::Hex(0x6FB1FF)), {}, kUpwards);
    player.upgfx_scoreFX = AddEffect(root, "ScoreUpgradeFX", UpgradeStars(Color::Hex(0xFF7AD0)), {}, kUpwards);
    player.upgfx_speedFX = AddEffect(root, "SpeedUpgradeFX", UpgradeStars(Color::Hex(0x86F06A)), {}, kUpwards);
}

}  // namespace

void BuildPlayer(SceneObject& root) {
    root.SetLayer(Layers::kPlayer);
    auto& body = root.Add<RigidBody>();
    body.SetFrozen(true);
    body.continuous = true;
    // From the heels to the scoop's lip, and narrower than the scoop, so that a near miss is a miss.
    AddSolid(root, {1.8f, 3, 4}, {0, 1.6f, 1.5f});

    // The controller steers before the follower moves, so that a drag shows in the same frame.
    auto& player = root.Add<PlayerController>();
    auto& follower = root.Add<SplineFollower>();
    player.splineFollower = root.Add<SplineFollowerHelper>();
    player.splineFollower->follower = follower;

    auto& visual = root.Add<CharacterVisual>();
    visual.tagId = Constants::TamberStore::c_CHARACTER_SKIN_TAG_ID;
    visual.modelParent = root.AddChild("Skin");

    player.PiecesParent = root.AddChild("Stack", {0, 0.16f, kScoopReach});
    player.BlockPeelerObj = root.AddChild("BlockPeeler", {0, 0, kScoopReach});
    BuildBlockPeeler(*player.BlockPeelerObj);
    player.MainPiecesColliderObj = root.AddChild("Collector", {0, 0.5f, kScoopReach});
    AddTrigger(*player.MainPiecesColliderObj, {kCatchWidth, 3, 2}, {0, 0.5f, 0});
    AddEffects(root, player);
}

}  // namespace hh::content
