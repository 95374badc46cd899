#pragma once

#include "game/base/PoolItem.h"

namespace hh {

class MeshRenderer;
class ParticleSystem;
class WorldText;

/// A letter of the bonus word, which only the character can take. Its object's name begins with the letter.
class AlphabetPickup : public Component, public IResetToDefaults {
public:
    static inline Event<char> onAlphabetPickup;

    /// Makes the present local height the one that it bobs around.
    void Initialize();
    bool IsCollected() const { return _isCollected; }
    void ResetToDefaults() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Collect();
    void SetHeight(float localY);
    void SetFade(float fade);

    Ref<MeshRenderer> m_Renderer;
    Ref<WorldText> m_Label;
    Ref<ParticleSystem> fx;
    float defY = 0;
    bool _isCollected = false;
};

}  // namespace hh
