#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "game/base/BlockColor.h"
#include "game/base/PoolItem.h"
#include "packages/structure/View.h"

namespace hh {

class CharacterModel;
class Shop;

/// Holds the character's skin, and swaps it when another is chosen in the shop.
class CharacterVisual : public View, public IResetToDefaults {
public:
    /// How far the skin is lifted for the kick. Its animation has to bring it down again.
    static constexpr float kKickRise = 1.5f;

    /// The shop's label for characters.
    int tagId = 0;
    Ref<SceneObject> modelParent;

    /// Replaces the skin.
    void Init(std::string_view modelName);
    void ResetToDefaults() override { ResetVisual(); }
    /// Null while the character is in the pool.
    const Ref<CharacterModel>& Model() const { return m_CharacterModel; }

    void ProcessPowerUpFX(std::string_view tag, std::string_view name);
    void ScaleVisualModel(const Vec3& scale, float seconds);
    void CancelVisualModelTweens();
    void ChangeRendererMaterial(BlockColor color);
    void OnPlayerStartKick();
    /// Leaves the skin where it is while the scoop slides on.
    void OnPlayerKick();

    void SetCharacterPushing(bool pushing);
    void SetCharacterFall(bool falling);
    void SetCharacterSadIdle();
    void SetCharacterKick();
    void SetCharacterAnimSpeed(float speed);
    void ResetCharacter();
    void EnableCharacter();
    void OnStackSectionCollected();
    void OnWrongColorPicked();

protected:
    void OnInitialization(FabricRetailer& retailer) override;
    void OnViewModelsReady() override;
    void DisposeManaged() override;

private:
    void LoadVisual(std::string_view modelName);
    void ResetVisual();

    Ref<CharacterModel> m_CharacterModel;
    Ref<Shop> m_Shop;
};

}  // namespace hh
