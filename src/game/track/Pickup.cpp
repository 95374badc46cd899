/*
 * Runs a pickup from the pool through one use: `Initialize` sets it up, `OnUpdate` draws it
 * towards the player during fever or a magnet, and a touch or a direct call to `Collect` pays it
 * out and returns it. `_isCollected` guards the payout, and `ResetToDefaults` cuts the tie to the
 * grid that laid it.
 */
#include "game/track/Pickup.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/KOB_FX.h"
#include "game/flow/GameManager.h"
#include "game/runner/ColorBlock.h"
#include "game/runner/PlayerController.h"
#include "game/runner/PowerUpsManager.h"
#include "game/track/PickupGenerator.h"
#include "game/track/PlayerTrigger.h"
#include "game/track/Text3D.h"

namespace hh {
namespace {

constexpr float kAttractionRange = 30;
constexpr float kAttractionSpeed = 50;
constexpr float kTextSize = 25;
constexpr float kTextRise = 2;
constexpr float kCoinVolume = 0.5f;

// The collider may sit on a child, so the block is looked for on the object of the attached body.
bool IsOfBlock(const Collider& collider) {
    const RigidBody* body = collider.AttachedBody();
    return body && body->Object().Get<ColorBlock>();
}

}  // namespace

void Pickup::OnCreate() {
    if (!pickupObj) pickupObj = Object();
    // The pool may make this copy while a magnet is running.
    m_magnetPowerUpActive = PowerUpsManager::Instance().IsRunning(PowerUpType::Magnet);
    // Keeps the flag current after the first reading above; `Initialize` does not touch it.
    PowerUpsManager::onPowerUpStatus.Subscribe(this, [this](const PowerUpData& data, bool isOn) {
        if (data.type == PowerUpType::Magnet) m_magnetPowerUpActive = isOn;
    });
}

void Pickup::Initialize(PickupType ptype, PickupGenerator* generator, int amt, float xOffset, bool showText) {
    _pickuptype = ptype;
    m_pickupGen = generator;
    _amt = amt;
    _showText = showText;
    _isCollected = false;
    pickupObj->SetLocalPosition({xOffset, 0, 0});
    Object().SetLocalRotation({});
}

void Pickup::OnUpdate() {
    const auto& game = GameManager::Instance();
    if (_isCollected || !(game.IsFeverMode() || m_magnetPowerUpActive)) return;
    const PlayerController* player = game.LocalPlayerController();
    if (!player) return;
    const Vec3 position = Object().Position();
    const Vec3 target = player->GetMainColliderPosition();
    // From just inside 30 units, at 50 units a second, the pickup needs about 0.6 seconds to reach
    // a player who stands still.
    if (glm::distance(position, target) >= kAttractionRange) return;
    Object().SetPosition(MoveTowards(position, target, kAttractionSpeed * Time::Delta()));
}

void Pickup::OnTriggerEnter(Collider& other) {
    if (GameManager::Instance().IsGameInProgress() && (IsOfPlayerBody(other) || IsOfBlock(other))) Collect();
}

void Pickup::Collect() {
    if (_isCollected || !Object().IsActiveSelf()) return;
    // Set before the event is raised, so that a second collider or a listener that calls back in
    // cannot make it pay twice.
    _isCollected = true;
    auto& pool = ObjectPool::Instance();
    const SceneObject* player = GameManager::Instance().LocalPlayer();
    if (_showText && player) {
        auto& text = pool.Take<Text3D>(GameTags::Misc, "3DText");
        text.Object().SetPosition(player->Position());
        text.Init("+" + std::to_string(_amt), kTextSize, kTextRise);
    }
    // Raised before the return to the pool, while the position is still that of the collection.
    onPickup.Raise(_pickuptype, _amt, Object().Position());
    if (_pickuptype == PickupType::Coin) AudioManager::Instance().PlayFrequentFXClip("GemPickup", kCoinVolume);
    pool.ReturnItemToPool(&Object());
}

void Pickup::ResetToDefaults() {
    _isCollected = false;
    // However it came back, its grid must not return it again once it lies in another.
    if (m_pickupGen) m_pickupGen->OnPickupPicked(Object());
    // Cleared only after the call above, which needs the generator to strike this pickup off its
    // list.
    m_pickupGen = nullptr;
}

void Pickup::SetAlpha(float val) {
    // Fade runs opposite to alpha: an alpha of 0.25 gives a fade of 0.75. Without a renderer on
    // the visible part, nothing happens.
    if (auto* renderer = pickupObj->Get<MeshRenderer>()) renderer->properties.fade = 1 - val;
}

void Pickup::ShowParticleFX() {
    auto& effect = ObjectPool::Instance().Take<KOB_FX>(GameTags::FX, GetFXName());
    effect.Object().SetPosition(Object().Position());
    effect.Initialize();
}

}  // namespace hh
