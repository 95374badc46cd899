/*
 * Bobs a letter on the track until the player's body touches it, then announces it, raises and
 * fades it, and returns it to the pool. The collected flag decides what drives the height:
 * OnUpdate before the pickup, the fade tween after it.
 */
#include "game/track/AlphabetPickup.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/track/PlayerTrigger.h"

namespace hh {
namespace {

constexpr float kBobHeight = 0.016f;
constexpr double kBobRate = 3;  // radians a second
constexpr float kRise = 1.5f;
constexpr float kRiseSeconds = 1.5f;
constexpr float kVolume = 0.25f;

}  // namespace

void AlphabetPickup::OnCreate() {
    m_Renderer = Object().GetInChildren<MeshRenderer>();
    m_Label = Object().GetInChildren<WorldText>();
    fx = Object().GetInChildren<ParticleSystem>();
}

void AlphabetPickup::Initialize() {
    // The object has to be in place before this call, since its current height becomes the middle
    // of the bobbing.
    defY = Object().LocalPosition().y;
    _isCollected = false;
}

void AlphabetPickup::OnUpdate() {
    if (!_isCollected) SetHeight(defY + kBobHeight * static_cast<float>(std::sin(kBobRate * Time::Now())));
}

void AlphabetPickup::OnTriggerEnter(Collider& other) {
    // The flag lets a letter count once, even if several colliders of the player enter it.
    if (!_isCollected && IsOfPlayerBody(other) && GameManager::Instance().IsGameInProgress()) Collect();
}

void AlphabetPickup::Collect() {
    _isCollected = true;
    // The letter is the first character of the object's name, so "B_1" would announce B.
    onAlphabetPickup.Raise(Object().Name().front());
    AudioManager::Instance().PlayAudioClip("LetterPickup", kVolume);
    if (fx) fx->Stop();
    const auto fadeAway = [this](float progress) {
        SetFade(progress);
        SetHeight(kRise * progress);
    };
    Tween::Value(Object(), 0, 1, kRiseSeconds, fadeAway).SetEase(Ease::OutCubic).OnComplete([this] {
        ObjectPool::Instance().ReturnItemToPool(&Object());
    });
}

void AlphabetPickup::SetHeight(float localY) {
    const Vec3& position = Object().LocalPosition();
    Object().SetLocalPosition({position.x, localY, position.z});
}

void AlphabetPickup::SetFade(float fade) {
    if (m_Renderer) m_Renderer->properties.fade = fade;
    // The label's alpha runs opposite to the fade: a fade of 0.25 leaves 0.75.
    if (m_Label) m_Label->color.a = 1 - fade;
}

void AlphabetPickup::ResetToDefaults() {
    // A fade still running would otherwise return the object to the pool again when it completes.
    Tween::CancelAll(Object());
    SetFade(0);
    _isCollected = false;
}

}  // namespace hh
