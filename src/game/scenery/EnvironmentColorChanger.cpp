/*
 * Fades a material to the colour of play, once on being enabled and again at each colour change.
 */
#include "game/scenery/EnvironmentColorChanger.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/track/ColorChanger.h"
#include "game/track/EnvironmentGenerator.h"

namespace hh {
namespace {

constexpr float kChangeSeconds = 0.25f;

}  // namespace

void EnvironmentColorChanger::OnCreate() { m_Renderer = Object().GetInChildren<MeshRenderer>(); }

void EnvironmentColorChanger::OnEnable() {
    Listen(ColorChanger::onChangeColor, [this](BlockColor color, int /*sectionID*/) { Apply(color); });
    // The event tells only of later changes, so the present colour is fetched here.
    Apply(EnvironmentGenerator::Instance().CurrentActiveColor());
}

void EnvironmentColorChanger::Apply(BlockColor color) {
    const MaterialPtr material = m_Renderer->material;
    // Starts from the material's colour at this moment. The callback holds its own pointer to the
    // material.
    Tween::Tint(Object(), material->color, EnvironmentGenerator::Instance().GetColorForBlockColor(color),
                kChangeSeconds, [material](const Color& value) { material->color = value; });
}

}  // namespace hh
