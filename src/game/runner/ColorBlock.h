#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "game/base/PoolItem.h"
#include "game/runner/ColorBlockDetails.h"

namespace hh {

class Animator;
class ColorBlockModel;
class MeshRenderer;
class PickupGenerator;
class PlayerController;
class RigidBody;
struct StackPieceInfo;

/// Something laid on a platform.
class IPlatformComponent {
public:
    virtual ~IPlatformComponent() = default;

    virtual SceneObject* GetPlatform() const = 0;
};

/// Something that damages a multiplier wall by hitting it. It is on the body's object, not the collider's.
class IWallCollidable {
public:
    virtual ~IWallCollidable() = default;

    virtual float GetStrength(int resistance) const = 0;
};

/// One coloured block, whose origin is the middle of its bottom face: a tile in a lane, then a piece of the character's
/// stack, then whatever a fall, a bridge or the kick makes of it. A tile listens to nothing until it joins the stack.
class ColorBlock : public Component, public IResetToDefaults, public IPlatformComponent, public IWallCollidable {
public:
    /// A stack piece has touched the track for the first time.
    static inline Event<> EventOnTileCollided;
    /// The stack piece of that number has struck a stack obstacle.
    static inline Event<int> onCollideWithObstacle;

    Ref<MeshRenderer> mainMR;
    Ref<Collider> mainCol;
    Ref<MeshRenderer> fxMR;
    Ref<Animator> FXAnim;
    Ref<SceneObject> Helper;
    Ref<PickupGenerator> pickupGen;
    Ref<ColorBlockModel> model;

    /// Makes it a lane tile, where it stands.
    void Init(const ColorBlockDetails& details);
    void ResetToDefaults() override;

    SceneObject* GetPlatform() const override { return m_Platform.Get(); }
    void SetPlatform(SceneObject* platform);

    void UpdateColorBlock(BlockColor color, bool isPrimary);
    void ChangeToColor(BlockColor color);
    /// The colour that it shows and is judged by.
    BlockColor GetActiveColor() const { return activeColor; }
    /// The colour that its lane gave it, even while it shows white.
    BlockColor CurrentColor() const { return m_Details.mainColor; }

    bool CanCollect() const { return canCollect; }
    bool IsFirstBlock() const { return m_Details.currentRow == 1; }
    bool IsLastBlock() const { return m_Details.currentRow == m_Details.rowCount; }
    int RowCount() const { return m_Details.rowCount; }
    float Width() const { return m_Details.width; }
    ColorBlockHeight GetPieceHeight() const { return m_Details.pieceHeight; }
    float GetPieceHeightValue() const { return pieceHeightValue; }
    bool IsIgnoreForFeverMode() const { return m_Details.ignoreForFeverMode; }
    bool IsStackPiece() const { return isStackPiece; }
    /// 1 for the oldest piece, which is on top; -1 for a block that has not been collected.
    int StackNumber() const { return m_StackNumber; }
    float GetStrength(int resistance) const override;

    /// The controller has already put it under the stack's parent.
    void AddToStack(int stackNumber, PlayerController& controller);
    void SetDefaultScale();
    /// From now on it counts as ground.
    void MakeDynamicBridgePiece();
    /// Grows to full size as it flies to a local position.
    void ProcessBossAnimation(const Vec3& endPos, float delay);

    void ShowAddUX(bool showFX);
    void OnFXFinished();
    void SetFXAlpha(float alpha);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void SetActiveColor(BlockColor color);
    void SetColliderLayer(Layer layer);
    /// Still, intangible and on no stack.
    void MakeInert();
    void UpdateHelper();
    void HideHelper();

    void ListenAsStackPiece();
    void LandOnStack();
    void FollowStack();
    void ShiftInStack(const StackPieceInfo& info, float direction);
    void LeaveStack();
    void ProcessAddForce(float baseForce);
    void OnObstacleCollision();
    void FreezeForRevive(float bufferTime);

    Ref<PlayerController> m_Controller;  // from being collected until it goes back to the pool
    bool isHelperNeeded = false;
    bool isStackPiece = false;
    bool moveToTarget = false;
    bool canCollect = false;
    bool isReviving = false;
    Owner m_StackSpan;  // owns the subscriptions of a collected block
    Ref<RigidBody> rb;
    Ref<SceneObject> m_Platform;
    ColorBlockDetails m_Details;
    BlockColor activeColor = BlockColor::Color1;
    Vec3 defScale{1};
    Vec3 targetPos;
    float pieceHeightValue = 0;
    float lastPlayerX = 0;
    float currReviveBuffer = 0;
    int m_StackNumber = -1;
    int totalCollisions = 0;
};

}  // namespace hh
