/*
 * Places the chosen skin under the player and passes commands on to it. The skin is a pooled
 * model: `Init` gives back the old one, takes the new one and binds it to this object, and a
 * selection in the shop repeats that. The animation and scaling calls use the model unchecked, so
 * `Init` has to come before them.
 */
#include "game/runner/CharacterVisual.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/base/ObjectPool.h"
#include "game/runner/CharacterModel.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/Hierarchy.h"
#include "packages/collectibles/ICollectible.h"
#include "packages/collectibles/Shop.h"

namespace hh {

void CharacterVisual::OnInitialization(FabricRetailer& retailer) {
    m_Shop = WaitViewModel<Shop>(retailer);
    visibility = Visibility::Visible;
}

void CharacterVisual::OnViewModelsReady() {
    m_Shop->EventOnCollectibleSelected.Subscribe(this, [this](ICollectible& collectible, int tag) {
        // Selections for another tag are ignored, and so are those made before the first `Init`,
        // when there is no model to swap.
        if (tag == tagId && m_CharacterModel) Init(collectible.GameplayPrefab());
    });
}

void CharacterVisual::DisposeManaged() {
    // The handler captures this object, so the subscription must not outlive it. The shop is still
    // null if disposal comes before initialisation.
    if (m_Shop) m_Shop->EventOnCollectibleSelected.Unsubscribe(this);
}

void CharacterVisual::Init(std::string_view modelName) {
    ResetVisual();
    // A kick raises this parent. `ResetVisual` has just cancelled its tweens, so the zero position
    // stays, provided a model was there to reset.
    modelParent->SetLocalPosition({});
    LoadVisual(modelName);
    // The model's kick callback looks for the `PlayerController` on the object given here.
    m_CharacterModel->Init(Object());
}

void CharacterVisual::LoadVisual(std::string_view modelName) {
    m_CharacterModel = ObjectPool::Instance().Take<CharacterModel>(GameTags::Character, modelName);
    PlaceUnder(*modelParent, m_CharacterModel->Object());
}

void CharacterVisual::ResetVisual() {
    if (!m_CharacterModel) return;
    Tween::CancelAll(*modelParent);
    // Done while the member still points to the model, so that no tween goes on scaling it in the
    // pool.
    CancelVisualModelTweens();
    // The member is cleared before the pool receives the object, so nothing here can use a model
    // that has been given back.
    ObjectPool::Instance().ReturnItemToPool(&std::exchange(m_CharacterModel, nullptr)->Object());
}

void CharacterVisual::ProcessPowerUpFX(std::string_view tag, std::string_view name) {
    // Without an item from the pool, no effect is attached.
    if (SceneObject* fx = ObjectPool::Instance().GetItemFromPool(tag, name))
        PlaceUnder(m_CharacterModel->Object(), *fx);
}

void CharacterVisual::ScaleVisualModel(const Vec3& scale, float seconds) {
    Tween::Scale(m_CharacterModel->Object(), scale, seconds).SetEase(Ease::OutSine).Unscaled();
}

void CharacterVisual::CancelVisualModelTweens() { Tween::CancelAll(m_CharacterModel->Object()); }

void CharacterVisual::ChangeRendererMaterial(BlockColor color) {
    auto* renderer = m_CharacterModel ? m_CharacterModel->Object().GetInChildren<MeshRenderer>() : nullptr;
    // Only the one renderer that the search returns is recoloured; a skin without any keeps its
    // look.
    if (renderer) renderer->material = EnvironmentGenerator::Instance().GetMaterialForBlockColor(color);
}

void CharacterVisual::OnPlayerStartKick() {
    Tween::MoveLocalY(*modelParent, kKickRise, 1).SetEase(Ease::OutCubic).Unscaled();
}

// Detached, the model no longer follows `modelParent`. The member still holds it, so `ResetVisual`
// can return it to the pool.
void CharacterVisual::OnPlayerKick() { m_CharacterModel->Object().SetParent(nullptr); }

void CharacterVisual::SetCharacterPushing(bool pushing) { m_CharacterModel->SetPushing(pushing); }

void CharacterVisual::SetCharacterFall(bool falling) { m_CharacterModel->SetFall(falling); }

void CharacterVisual::SetCharacterSadIdle() { m_CharacterModel->SadIdle(); }

void CharacterVisual::SetCharacterKick() { m_CharacterModel->Kick(); }

void CharacterVisual::SetCharacterAnimSpeed(float speed) { m_CharacterModel->SetAnimSpeed(speed); }

void CharacterVisual::ResetCharacter() { m_CharacterModel->Reset(); }

void CharacterVisual::EnableCharacter() { m_CharacterModel->Enable(); }

void CharacterVisual::OnStackSectionCollected() { m_CharacterModel->ActivateTrail(); }

void CharacterVisual::OnWrongColorPicked() { m_CharacterModel->DisableTrail(); }

}  // namespace hh
