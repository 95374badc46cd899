/*
 * Handles a block as a lane tile and as a pooled object: its size, colour, helper marker, overlay
 * flash and return to a neutral state. Init() and ResetToDefaults() both go through MakeInert(),
 * which sets the stack number to -1. That number gates OnUpdate(): until the block is collected,
 * the helper marker is all that is updated there.
 */
#include "game/runner/ColorBlock.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/runner/ColorBlockModel.h"
#include "game/runner/PlayerController.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/PickupGenerator.h"

namespace hh {
namespace {

constexpr float kLostBelowY = -150;
constexpr float kHelperDistance = 50;

/// Stretches a unit cube so that it stands on its parent's origin.
void FitCube(SceneObject& cube, const Vec3& size) {
    cube.SetLocalScale(size);
    // A cube 3 high is lifted by 1.5, because its own origin is in its centre.
    cube.SetLocalPosition({0, size.y / 2, 0});
}

}  // namespace

void ColorBlock::OnCreate() {
    rb = Object().Require<RigidBody>();
    defScale = Object().LocalScale();
    // Every block, wherever it lies, may float from a fall off a bridge on; only a free one is moved by it.
    PlayerController::EventOnBridgeFall.Subscribe(this, [this] { model->ActivateFloater(); });
}

void ColorBlock::Init(const ColorBlockDetails& details) {
    m_Details = details;
    // White is only shown: m_Details.mainColor keeps the lane's colour for CurrentColor().
    SetActiveColor(details.isWhite ? BlockColor::Color5 : details.mainColor);
    defScale = Object().LocalScale();
    fxMR->SetEnabled(false);
    MakeInert();

    canCollect = details.canCollect;
    isHelperNeeded = details.isPrimary && details.isHelper;
    pieceHeightValue = EnvironmentGenerator::GetPieceHeight(details.pieceHeight);
    const Vec3 size{details.width, pieceHeightValue, details.length};
    FitCube(mainMR->Object(), size);
    FitCube(FXAnim->Object(), size);
    Helper->SetLocalPosition(kUp * pieceHeightValue);
    mainCol->SetEnabled(canCollect);

    if (details.haveCoins) pickupGen->InitWithDetails(details.horizontalCoins, details.verticalCoins, 1);
}

void ColorBlock::MakeInert() {
    rb->SetKinematic(true);
    rb->SetGravity(false);
    rb->continuous = false;
    mainCol->SetTrigger(true);
    isStackPiece = moveToTarget = isReviving = false;
    m_StackNumber = -1;
}

void ColorBlock::ResetToDefaults() {
    // The controller has to forget the piece while m_Controller still points to it.
    if (m_Controller) m_Controller->ForgetPiece(*this);
    m_Controller = nullptr;
    m_StackSpan.Renew();
    m_Platform = nullptr;
    // Stops a glide before the transform is reset, or it would go on moving the block and call
    // LandOnStack() later.
    Tween::CancelAll(Object());
    MakeInert();
    SetColliderLayer(Layers::kBlock);
    Object().SetRotation({});
    Object().SetLocalScale(Vec3(1));
    model->DisableFloater();
    HideHelper();
    // ColorBlockFX disables the animator as the flash ends, so this sends back a flash that was
    // cut short.
    if (FXAnim->IsEnabled()) {
        FXAnim->SetTrigger("Reset");
        FXAnim->ResetTrigger("AddFX");
    }
    fxMR->SetEnabled(false);
    totalCollisions = 0;
    pickupGen->ReturnPickupsToPool();
}

void ColorBlock::SetPlatform(SceneObject* platform) { m_Platform = platform; }

void ColorBlock::SetDefaultScale() { Object().SetLocalScale(defScale); }

// The collider is turned back on unconditionally, so a change of layer also enables one that was
// off. Init() sets it again from canCollect.
void ColorBlock::SetColliderLayer(Layer layer) {
    if (mainCol->Object().GetLayer() == layer) return;
    mainCol->SetEnabled(false);
    mainCol->Object().SetLayer(layer);
    mainCol->SetEnabled(true);
}

void ColorBlock::SetActiveColor(BlockColor color) {
    activeColor = color;
    mainMR->material = EnvironmentGenerator::Instance().GetMaterialForBlockColor(color);
    mainMR->properties.color = mainMR->material->color;
}

void ColorBlock::UpdateColorBlock(BlockColor color, bool isPrimary) {
    m_Details.mainColor = color;
    m_Details.isPrimary = isPrimary;
    ChangeToColor(color);
}

void ColorBlock::ChangeToColor(BlockColor color) {
    m_Details.isWhite = color == BlockColor::Color5;
    SetActiveColor(color);
}

void ColorBlock::OnUpdate() {
    if (isHelperNeeded) UpdateHelper();
    // Only a block that has been collected can move by itself.
    if (m_StackNumber < 0) return;
    if (isStackPiece) FollowStack();
    // A thrown piece keeps its number, so it is still checked here after leaving the stack and
    // goes back to the pool once it has dropped below the limit.
    if (Object().Position().y < kLostBelowY) ObjectPool::Instance().ReturnItemToPool(&Object());
}

void ColorBlock::UpdateHelper() {
    Helper->SetActive(GameManager::Instance().GetPlayerZDistance(Object().Position()) < kHelperDistance);
}

void ColorBlock::HideHelper() {
    isHelperNeeded = false;
    Helper->SetActive(false);
}

// A block that flew at 12 along z into a wall of resistance 3 has strength 4, whichever way it was
// heading.
float ColorBlock::GetStrength(int resistance) const {
    return std::abs(rb->VelocityBeforeStep().z) / static_cast<float>(resistance);
}

void ColorBlock::ProcessBossAnimation(const Vec3& endPos, float delay) {
    Tween::Scale(Object(), Vec3(1), 0.105f).SetDelay(delay);
    Tween::MoveLocal(Object(), endPos, 0.35f).SetDelay(delay).SetEase(Ease::OutQuad);
}

void ColorBlock::ShowAddUX(bool showFX) {
    if (!showFX) return;
    FXAnim->SetEnabled(true);
    fxMR->SetEnabled(true);
    // A Reset still pending from ResetToDefaults() could otherwise cut the new flash short.
    FXAnim->ResetTrigger("Reset");
    FXAnim->SetTrigger("AddFX");
}

void ColorBlock::OnFXFinished() { fxMR->SetEnabled(false); }

void ColorBlock::SetFXAlpha(float /*alpha*/) { OnFXFinished(); }

}  // namespace hh
