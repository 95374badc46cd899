// What the character runs into, and what protects it.

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/base/ObjectPool.h"
#include "game/camera/CameraShake.h"
#include "game/flow/GameManager.h"
#include "game/runner/CharacterModel.h"
#include "game/runner/CharacterVisual.h"
#include "game/runner/ColorBlock.h"
#include "game/runner/PlayerController.h"
#include "game/runner/PowerUpData.h"
#include "game/runner/ScoringSystem.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/SplineFollowerHelper.h"

namespace hh {
namespace {

constexpr float rewardTimerWait = 0.3f;
constexpr float feverModeSpeedMult = 1.5f;
constexpr float feverModeSpeedMultFaster = 1.75f;
constexpr float kPulseSeconds = 0.075f;
constexpr float kSizeUpScale = 1.25f;

}  // namespace

void PlayerController::OnTriggerEnter(Collider& other) {
    if (!canMove) return;
    // Counts only while the player steers. During the run-up to the kick a bridge trigger falls
    // through to the block checks.
    if (other.Object().GetLayer() == Layers::kBridge && canControl) {
        DisablePlayer();
        OnBridgeFall();
        return;
    }

    const RigidBody* body = other.AttachedBody();
    ColorBlock* block = body ? body->Object().Get<ColorBlock>() : nullptr;
    // Passes over pieces already in the stack and blocks that cannot be collected, such as the
    // tiles laid in fever.
    if (!block || block->IsStackPiece() || !block->CanCollect()) return;
    if (block->GetActiveColor() == activeColor) {
        AddToStack(*block);
        rewardTimer = rewardTimerWait;
        // A block of another colour breaks the row, so what was gathered of it no longer counts
        // towards a perfect one. While the character is protected such a block has no effect here
        // and stays where it is.
        ++stackPiecesForCurrentBlock;
    } else if (!IsProtected()) {
        rowColorBlock.clear();
        onWrongStackPieceHit.Raise();
        ProcessWrongStackPieceHit();
        SlowDownPlayer(1);
    }
}

void PlayerController::OnCollisionEnter(const Collision& collision) {
    // The canMove test keeps a second obstacle from ending a run that has already ended.
    if (canMove && !IsProtected() && collision.other.Object().HasTag(GetTagFor(GameTags::Obstacle))) OnHitObstacle();
}

void PlayerController::AddToStack(ColorBlock& block) {
    // The block is not in piecesList yet, so a listener that asks for the stack's count or height
    // gets the values without it.
    onStackPieceAdded.Raise({block.GetPieceHeight(), block.GetPieceHeightValue(), false, block.IsIgnoreForFeverMode()});
    block.Object().SetParent(PiecesParent);
    block.AddToStack(++stackNumber, *this);
    block.SetDefaultScale();
    piecesList.emplace_back(block);

    // Blocks can arrive faster than the 0.15 seconds of a full pulse. The running pulse is
    // cancelled so that two do not pull at the same scale.
    Tween::CancelAll(*PiecesParent);
    Tween::Scale(*PiecesParent, {1.1f, 1, 1.1f}, kPulseSeconds).OnComplete([this] {
        Tween::Scale(*PiecesParent, Vec3(1), kPulseSeconds);
    });
    ScoreRow(block);
}

// A row is perfect when as many blocks were gathered as it holds. In a row of 4, taking all four
// makes the size 4 at the last block; missing one leaves 3, which still scores but not as perfect.
// Fever rows are never perfect.
void PlayerController::ScoreRow(ColorBlock& block) {
    // Drops what is left of an earlier row whose last block was missed.
    if (block.IsFirstBlock()) rowColorBlock.clear();
    rowColorBlock.emplace_back(block);
    const bool closesRow = block.IsLastBlock() && ABTestManager::Instance().ComboScore;
    const bool isPerfect = closesRow && std::ssize(rowColorBlock) == block.RowCount() && !isFeverMode;
    if (isPerfect) Model().ActivateTrail();
    const int points = EnvironmentGenerator::GetScoreForPieceHeight(block.GetPieceHeight());
    ScoringSystem::Instance().IncreaseScore(points, true, isPerfect);
    if (closesRow) rowColorBlock.clear();
}

// The list also holds pieces that were knocked off, so it is searched from the back for one still
// in the stack. Null if there is none.
ColorBlock* PlayerController::NewestPiece() const {
    const auto newest = std::find_if(piecesList.rbegin(), piecesList.rend(),
                                     [](const ColorBlock* piece) { return piece->IsStackPiece(); });
    return newest == piecesList.rend() ? nullptr : newest->Get();
}

// The size of the list would count the knocked-off pieces too.
int PlayerController::StackCount() const {
    return static_cast<int>(std::ranges::count_if(piecesList, [](const auto& piece) { return piece->IsStackPiece(); }));
}

float PlayerController::GetCurrentStackHeightValue() const {
    float height = 0;
    for (const ColorBlock* piece : piecesList) {
        if (piece->IsStackPiece()) height += piece->GetPieceHeightValue();
    }
    return height;
}

// Matches by address. A block that is not in the list changes nothing.
void PlayerController::ForgetPiece(const ColorBlock& piece) { std::erase(piecesList, &piece); }

void PlayerController::AddForceToStack(float force) { onAddForceToStack.Raise(force); }

// Costs the newest piece. With two in the stack the run goes on with one; losing the last, or
// having none to lose, ends it as an obstacle does.
void PlayerController::ProcessWrongStackPieceHit() {
    Model().DisableTrail();
    if (const ColorBlock* piece = NewestPiece()) {
        // Read before the block goes back to the pool, and announced after it.
        const StackPieceInfo info{piece->GetPieceHeight(), piece->GetPieceHeightValue()};
        ObjectPool::Instance().ReturnItemToPool(&piece->Object());
        onStackPieceRemoved.Raise(info);
    }
    if (!NewestPiece()) OnHitObstacle();
}

void PlayerController::OnHitObstacle() {
    EndPowerUps();
    AddForceToStack(1);
    CameraShake::ShakeMain(1);
    // The place of the hit is stored before EndGame hands over to the game manager.
    GameManager::Instance().SetReviveSplinePercent(splineFollower->GetPercent());
    EndGame(0.5f);
    onHitObstacle.Raise();
}

void PlayerController::OnStackObstacleHit() {
    CameraShake::ShakeMain(0.5f);
    SlowDownPlayer(2);
}

// The new colour decides about blocks at once, while the effect follows 0.02 seconds later. The
// colour is captured by value, so each call shows its own even if another change comes in between.
void PlayerController::ChangeColor(BlockColor color) {
    activeColor = color;
    Tween::After(Object(), 0.02f, [this, color] {
        const Color shown = EnvironmentGenerator::Instance().GetColorForBlockColor(color);
        ColorChangeFX->settings.startColor = SpeedFX->settings.startColor = shown;
        ColorChangeFX->Play();
    });
}

// A widening still under way would go on writing the peeler's scale over the one set here, so it
// is cancelled first.
void PlayerController::SetScoopSize(const ScoopSize& size) {
    Tween::CancelAll(*BlockPeelerObj);
    BlockPeelerObj->SetLocalScale({size.peeler, 1, 1});
    MainPiecesColliderObj->SetLocalScale({size.collider, 1, 1});
}

// Eases the peeler alone and leaves the trigger to the caller. It runs on unscaled time, so slow
// motion does not stretch it.
Tween PlayerController::WidenPeeler(const ScoopSize& size) {
    return Tween::ScaleX(*BlockPeelerObj, size.peeler, 1).SetEase(Ease::OutSine).Unscaled();
}

void PlayerController::SetFeverMode(bool on) {
    const auto& cohort = ABTestManager::Instance();
    isFeverMode = on;
    if (on) {
        // The trigger gets its fever width only when the peeler has finished growing, a second
        // later.
        WidenPeeler(kFeverScoop).OnComplete([this] { SetScoopSize(kFeverScoop); });
        // From a cruising speed of 30 this gives 45 in the counter version and 52.5 otherwise.
        RunAt(levelZmove * (cohort.CounterVersion ? feverModeSpeedMult : feverModeSpeedMultFaster));
        SpeedFX->Play();
        if (cohort.MagicMirl) feverFireFX->Play();
    } else {
        SetScoopSize(CurrentGame->isBonusLevel ? kBonusScoop : kPlainScoop);
        RunAt(levelZmove);
        SpeedFX->Stop();
        feverFireFX->Stop();
    }
}

void PlayerController::OnPowerUpStatus(const PowerUpData& data, bool status) {
    if (data.type == PowerUpType::SizeUp) {
        // Fever ignores one that starts. One that runs out must still end, or it would protect for the rest of the run.
        if (isFeverMode && status) return;
        // Must come before the flag is set: ProcessSizeUp reads the old value to ignore a second
        // start, and would otherwise ignore the first one as well.
        ProcessSizeUp(status);
        m_sizedUp = status;
    }
    if (data.type == PowerUpType::Shield) m_shieldActive = status;
    // Only the start is handled here. The effect hears of the end itself and returns to the pool.
    if (status) m_CharacterVisual->ProcessPowerUpFX(data.fxTemplate.tag, data.fxTemplate.name);
}

void PlayerController::ProcessSizeUp(bool on) {
    if (on && m_sizedUp) return;
    if (on) {
        m_CharacterVisual->ScaleVisualModel(Vec3(kSizeUpScale), 1);
        WidenPeeler(kSizeUpScoop);
        // The trigger takes its full width at once, while the peeler needs a second to grow.
        MainPiecesColliderObj->SetLocalScale({kSizeUpScoop.collider, 1, 1});
        SpeedFX->Play();
    } else {
        // Growth that is still running would work against the shrinking.
        m_CharacterVisual->CancelVisualModelTweens();
        m_CharacterVisual->ScaleVisualModel(Vec3(1), 0.5f);
        if (isFeverMode) return;  // the scoop and the speed lines are fever's until it ends
        SetScoopSize(kPlainScoop);
        SpeedFX->Stop();
    }
}

}  // namespace hh
