/*
 * Paints a gate in its colour and hands that colour on at the trigger. A boss is recoloured
 * directly, while the character's crossing goes out as an event with the colour and the section.
 */
#include "game/track/ColorChanger.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/base/Tags.h"
#include "game/boss/BossController.h"
#include "game/feedback/AudioManager.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/track/PlayerTrigger.h"

namespace hh {
namespace {

constexpr float kSoundDelay = 0.01f;
constexpr float kSoundVolume = 0.6f;

}  // namespace

void ColorChanger::Init(BlockColor bcol, int sectionID) {
    m_SectionID = sectionID;
    ChangeColor(bcol);
}

void ColorChanger::ChangeColor(BlockColor color) {
    ChangetoCol = color;
    const MaterialPtr& material = EnvironmentGenerator::Instance().GetMaterialForBlockColor(color);
    for (const auto& effect : {BurstFX, FX, FX2}) {
        if (effect) effect->settings.startColor = material->color;
    }
    // The main mesh takes the shared material itself; the gradient takes just the colour as a
    // property and keeps its own material.
    MainMR->material = material;
    GradientMR->properties.color = material->color;
}

void ColorChanger::OnTriggerEnter(Collider& other) {
    if (other.Object().HasTag(GetTagFor(GameTags::Boss)))
        other.Object().Require<BossController>().ChangeToColor(ChangetoCol);
    // With nobody listening, the crossing gets no burst and no sound either.
    if (!IsPlayerTagged(other) || !onChangeColor.HasSubscribers()) return;
    if (BurstFX) BurstFX->Play();
    onChangeColor.Raise(ChangetoCol, m_SectionID);
    Tween::After(Object(), kSoundDelay, [] { AudioManager::Instance().PlayFrequentFXClip("combo1", kSoundVolume); });
}

}  // namespace hh
