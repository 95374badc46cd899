/*
 * Drives one multiplier tile from its attracting blink, through being lit by a piece, to the final
 * choice. `Init` stores the details first, as the colours, label position, blink and art are all
 * worked out from them. The events are static and shared by all tiles, so one tile's
 * `ShowFinalActivated` stops every listening tile from lighting.
 */
#include "game/finish/ScoreMultiplierPlatform.h"

#include <fmt/core.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "game/base/Tags.h"
#include "game/runner/PlayerController.h"

namespace hh {
namespace {

constexpr float kWallAlpha = 0.35f;
constexpr Vec3 kStandingLabel{0, 5, -0.5f};
constexpr float kLyingLabelHeight = 1.1f;

constexpr int kLastAttractingTile = 9;
constexpr float kBlinkSeconds = 0.1f;
constexpr float kAttractPauseSeconds = 1;
constexpr int kFinalBlinks = 8;

/// How much further out every other cluster of roadside art stands.
constexpr float kArtStagger = 50;

void Stretch(SceneObject& object, float length) {
    object.SetLocalScale({object.LocalScale().x, object.LocalScale().y, length});
}

// Keeps the near face at the origin and grows the box forwards: a length of 12 puts the centre at
// 6 and spans 0 to 12. The box ends up enabled, whatever it was before.
void Stretch(BoxCollider& box, float length) {
    box.SetEnabled(false);
    box.size.z = length;
    box.center.z = length / 2;
    box.SetEnabled(true);
}

}  // namespace

void ScoreMultiplierBase::OnCollisionEnter(const Collision& collision) {
    if (hasCollided || !collision.other.Object().HasTag(Tags::kColorBlock)) return;
    hasCollided = true;
    colFX->Object().SetPosition(collision.point);
    colFX->Play();
}

void ScoreMultiplierPlatform::OnEnable() {
    Listen(PlayerController::onStackKicked, [this](int) { OnStackKicked(); });
    Listen(onFinalScoreMultChosen, [this] { finalChosen = true; });
}

void ScoreMultiplierPlatform::Init(const ScoreMultPlatformDetails& details) {
    _details = details;
    Stretch(MainMR->Object(), details.length);
    Stretch(*BaseObj, details.length);
    Stretch(*Trigger, details.length);
    MultText->text = fmt::format("x{:.1f}", details.mult);
    FX->settings.startColor = kWhite;
    FX->Stop();
    // Puts the curtain and the standing label back. No event goes out, since that needs a change
    // to lit.
    SetActive(false);
    finalChosen = false;
    // Tiles 0 to 9 blink. The others keep the inactive colour until a piece arrives.
    if (details.index <= kLastAttractingTile) StartRoutine(AttractBlink());
    if (details.artData) ProcessZoningArt(*details.artData);
    BaseScript->Init();
}

void ScoreMultiplierPlatform::OnTriggerEnter(Collider& other) {
    if (!finalChosen && other.Object().HasTag(Tags::kColorBlock)) SetActive(true);
}

void ScoreMultiplierPlatform::SetActive(bool on) {
    // Raised on the change from unlit to lit, so later pieces on the same tile don't announce it
    // again.
    if (on && !isActivated) onScoreMultPlatformAcitvated.Raise(true, Object(), false);
    isActivated = on;
    ShowColor(on ? _details.activeCol : _details.inactiveCol);
    WallMR->Object().SetActive(!on);
    SceneObject& label = MultText->Object();
    // A lit tile's label lies flat, halfway along the tile.
    label.SetLocalPosition(on ? Vec3(0, kLyingLabelHeight, _details.length / 2) : kStandingLabel);
    label.SetLocalEulerAngles({on ? 90 : 0, 0, 0});
}

void ScoreMultiplierPlatform::ShowColor(const Color& color) {
    MainMR->properties.color = color.WithAlpha(1);
    WallMR->properties.color = color.WithAlpha(kWallAlpha);
}

void ScoreMultiplierPlatform::ProcessZoningArt(const ZoningArtData& data) {
    if (_details.index % 2 == 0) return;
    // Art stands beside odd tiles only, and every second one of those is pushed out: tile 1 gives
    // 2 / 2 = 1, which is plain, tile 3 gives 4 / 2 = 2, which is staggered, and tile 5 is plain
    // again.
    const bool isStaggered = (_details.index + 1) / 2 % 2 == 0;
    const float halfWidth = MainMR->Object().LocalScale().x / 2;
    m_Art.Place(data, Object(), Object().Position(), halfWidth + (isStaggered ? kArtStagger : 0));
}

void ScoreMultiplierPlatform::OnStackKicked() {
    // The blink may be stopped while the active colour shows, so the inactive one is set again.
    StopAllRoutines();
    ShowColor(_details.inactiveCol);
}

void ScoreMultiplierPlatform::ShowFinalActivated() {
    StartRoutine(FinalBlink());
    FX->Play();
    onScoreMultPlatformAcitvated.Raise(true, Object(), true);
    onFinalScoreMultChosen.Raise();
}

Routine ScoreMultiplierPlatform::AttractBlink() {
    // Each tile starts a tenth of a second after the one before, so the flash travels outwards:
    // tile 3 waits 0.3 s. All then repeat every 1.1 s, which keeps them in step.
    const float delay = static_cast<float>(_details.index) * kBlinkSeconds;
    if (delay > 0) co_await Wait::RealSeconds(delay);
    while (true) {
        ShowColor(_details.activeCol);
        co_await Wait::RealSeconds(kBlinkSeconds);
        ShowColor(_details.inactiveCol);
        co_await Wait::RealSeconds(kAttractPauseSeconds);
    }
}

Routine ScoreMultiplierPlatform::FinalBlink() {
    for (int i = 0; i < kFinalBlinks; ++i) {
        // Sets the floor directly, not through `ShowColor`, so the curtain keeps its colour. Eight
        // rounds of 0.2 s take 1.6 s and end on the active colour.
        MainMR->properties.color = _details.inactiveCol;
        co_await Wait::RealSeconds(kBlinkSeconds);
        MainMR->properties.color = _details.activeCol;
        co_await Wait::RealSeconds(kBlinkSeconds);
    }
}

}  // namespace hh
