/*
 * Runs a power-up item from the pool to its pick-up, and takes the worn effect off again. While a
 * magnet is active the item drifts towards the player; on contact it announces its data and
 * returns to the pool. Init must be called for each reuse, since it clears the picked flag. Both
 * classes follow the manager's status event.
 */
#include "game/runner/PowerUp.h"

#include "engine/core/Time.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/runner/PlayerController.h"
#include "game/runner/PowerUpsManager.h"
#include "game/track/PlayerTrigger.h"

namespace hh {
namespace {

constexpr float kMagnetReach = 20;
constexpr float kMagnetRate = 6;

}  // namespace

void PowerUp::Init(const PowerUpData& data) {
    m_data = data;
    picked = false;
}

void PowerUp::OnEnable() {
    // It heard nothing while it was in the pool.
    m_magnetPowerUpActive = PowerUpsManager::Instance().IsRunning(PowerUpType::Magnet);
    Listen(PowerUpsManager::onPowerUpStatus, [this](const PowerUpData& data, bool active) {
        if (data.type == PowerUpType::Magnet) m_magnetPowerUpActive = active;
    });
}

void PowerUp::OnUpdate() {
    if (!m_magnetPowerUpActive) return;
    const PlayerController* player = GameManager::Instance().LocalPlayerController();
    if (!player) return;
    const Vec3 from = Object().Position();
    const Vec3 to = player->GetMainColliderPosition();
    // Covers a share of the remaining distance each frame: at 1/60 second that is a tenth, so an
    // item 10 units away moves by 1.
    if (glm::distance(from, to) < kMagnetReach) Object().SetPosition(Lerp(from, to, kMagnetRate * Time::Delta()));
}

void PowerUp::OnTriggerEnter(Collider& other) {
    if (picked || !IsPlayerTagged(other)) return;
    // Set before the event, so that a further contact cannot count the item twice.
    picked = true;
    onPowerUpTaken.Raise(m_data);
    ObjectPool::Instance().ReturnItemToPool(&Object());
}

void PowerUpFX::OnEnable() {
    Listen(PowerUpsManager::onPowerUpStatus, [this](const PowerUpData& data, bool active) {
        if (data.type == m_type && !active) ObjectPool::Instance().ReturnItemToPool(&Object());
    });
}

}  // namespace hh
