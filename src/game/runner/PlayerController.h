#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/base/BlockColor.h"
#include "game/base/PoolItem.h"
#include "game/runner/StackPieceInfo.h"

namespace hh {

class CharacterModel;
class CharacterVisual;
class ColorBlock;
class ParticleSystem;
class RigidBody;
class SplineFollowerHelper;
class SplineHelper;
struct PowerUpData;
struct ReviveDetails;

/// The character: it runs along the track, steers by the pointer, carries the stack and kicks it at the finish.
/// Its body is frozen, and goes where the follower puts it, except while it falls off a bridge.
class PlayerController : public Component, public IResetToDefaults {
public:
    /// The forward speed for each unit of the speed upgrade's factor.
    static constexpr float defZMove = 30;

    /// Before the piece joins the stack.
    static inline Event<const StackPieceInfo&> onStackPieceAdded;
    static inline Event<const StackPieceInfo&> onStackPieceRemoved;
    /// With the base force that the pieces are thrown by.
    static inline Event<float> onAddForceToStack;
    /// With the number of pieces.
    static inline Event<int> onStackKicked;
    static inline Event<> onWrongStackPieceHit;
    static inline Event<bool> onControl;
    static inline Event<> onHitObstacle;
    static inline Event<> EventOnBridgeFall;
    /// Whenever the speed is set, even to what it was.
    static inline Event<float> EventOnSpeedChange;
    static inline Event<SplineHelper*, const ReviveDetails&> EventOnPlayerRevive;
    static inline Event<> onBridgeTilePlaced;

    Ref<SplineFollowerHelper> splineFollower;
    Ref<SceneObject> PiecesParent;
    Ref<SceneObject> BlockPeelerObj;
    /// The trigger that collects blocks.
    Ref<SceneObject> MainPiecesColliderObj;
    Ref<ParticleSystem> ColorChangeFX;
    Ref<ParticleSystem> KickFX;
    Ref<ParticleSystem> SpeedFX;
    Ref<ParticleSystem> upgfx_kick;
    Ref<ParticleSystem> upgfx_scoreFX;
    Ref<ParticleSystem> upgfx_speedFX;
    Ref<ParticleSystem> feverFireFX;

    /// Without a spline it takes the level's first.
    void Initialize(std::string_view modelName, SplineHelper* initSpline = nullptr);
    void StartGame();
    void ResetToDefaults() override;

    /// Starts the kick's animation, which calls `ActuallyKickStack` as the foot lands.
    void StartKick(float forceVal);
    void ActuallyKickStack();
    void AddForceToStack(float force);

    /// Units per second along the track.
    float Speed() const { return m_Speed; }
    float ZMove() const { return m_Speed; }
    void SetZMove(float speed);
    /// The world x.
    float Xoffset() const;
    float GetMoveDelta() const { return delta; }
    Vec3 GetMainColliderPosition() const;
    BlockColor ActiveColor() const { return activeColor; }
    bool CanMove() const { return canMove; }
    bool ShieldActive() const { return m_shieldActive; }

    float GetCurrentStackHeightValue() const;
    int StackCount() const;
    /// For a collected block that goes back to the pool.
    void ForgetPiece(const ColorBlock& piece);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    /// The x scales of the peeler and of the trigger that collects blocks.
    struct ScoopSize {
        float peeler;
        float collider;
    };
    static constexpr ScoopSize kPlainScoop{1, 1};
    static constexpr ScoopSize kBonusScoop{2.25f, 4};
    static constexpr ScoopSize kSizeUpScoop{3, 6};
    static constexpr ScoopSize kFeverScoop{3.25f, 6.5f};

    // Running and steering.
    CharacterModel& Model() const;
    void CalculateZMoveBySpeed();
    void RunAt(float speed);
    Tween TweenSpeed(float from, float to, float seconds);
    void SlowDownPlayer(float factor);
    void RecoverSpeed();
    void Move();
    void BeginDrag();
    void ResetTouchParamsToCurrent();
    void UpdateBurst();

    // The stack, and what protects it.
    void AddToStack(ColorBlock& block);
    void ScoreRow(ColorBlock& block);
    ColorBlock* NewestPiece() const;
    void ProcessWrongStackPieceHit();
    bool IsProtected() const { return isFeverMode || m_shieldActive || m_sizedUp; }
    void OnHitObstacle();
    void OnStackObstacleHit();
    void ChangeColor(BlockColor color);
    void SetScoopSize(const ScoopSize& size);
    Tween WidenPeeler(const ScoopSize& size);
    void SetFeverMode(bool on);
    void OnPowerUpStatus(const PowerUpData& data, bool status);
    void ProcessSizeUp(bool on);

    // The ways a run ends.
    void EndPowerUps();
    void EndGame(float delay);
    /// Leaves the character to its body.
    void DisablePlayer();
    void OnBridgeFall();
    void OnFallEnd();
    void SetDynamicBridge(bool entered);
    Routine ProcessDynamicBridgeArea();
    /// Lays a tile if one is needed. False if the stack has none to give.
    bool ExtendDynamicBridge();
    void RevivePlayer(const ReviveDetails& details);
    void ResumeAfterRevive(float seconds);
    void EndGameStart();
    void AccelerateToFinish();

    Ref<CharacterVisual> m_CharacterVisual;
    Ref<RigidBody> rb;
    Quat initialRot;
    BlockColor activeColor = BlockColor::Color1;
    bool canMove = false;
    bool canControl = false;
    bool isEndGame = false;
    bool isFeverMode = false;
    bool m_shieldActive = false;
    bool m_sizedUp = false;

    float touchStartXPos = 0;  // pixels
    float delta = 0;           // units to the right of where the drag began
    float resolutionNormalizer = 1;

    float m_Speed = 0;
    float levelZmove = 0;  // the cruising speed
    float slowDownWaitTimer = 0;
    bool speedUp = false;
    float kickForce = 0;

    std::vector<Ref<ColorBlock>> piecesList;  // oldest first, including those knocked off
    std::vector<Ref<ColorBlock>> rowColorBlock;
    int stackNumber = 0;
    float rewardTimer = 0;
    int stackPiecesForCurrentBlock = 0;

    RoutineHandle m_dynamicBridgeCR;
    double m_prevBridgeTileVal = 0;  // the spline percent of the last tile, or 0
};

}  // namespace hh
