#pragma once

#include "engine/scene/Component.h"
#include "game/base/BlockColor.h"

namespace hh {

class MeshRenderer;
class ParticleSystem;

/// A gate that gives its colour to whoever runs through it.
class ColorChanger : public Component {
public:
    /// Each time the character enters a gate, with the section of the track that the gate opens.
    static inline Event<BlockColor, int> onChangeColor;

    Ref<MeshRenderer> MainMR;
    Ref<MeshRenderer> GradientMR;
    // Each may be missing.
    Ref<ParticleSystem> BurstFX;
    Ref<ParticleSystem> FX;
    Ref<ParticleSystem> FX2;

    void Init(BlockColor bcol, int sectionID);
    void ChangeColor(BlockColor color);
    BlockColor GetChangeCol() const { return ChangetoCol; }

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    BlockColor ChangetoCol = BlockColor::Color1;
    int m_SectionID = 0;
};

}  // namespace hh
