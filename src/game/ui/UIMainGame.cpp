/*
 * Keeps the display of a run in step with game events. `OnEnable` subscribes to them, and the
 * handlers add to the running score, show texts, coins and power-up icons, or raise the flash that
 * `OnUpdate` fades. `Initialize` sets the starting state, and `OnDisable` cancels the object's
 * tweens, among them the timers that let the next text through. The final multiplier is a chain of
 * its own: text, impact, count-up, callback.
 */
#include "game/ui/UIMainGame.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/VibrationManager.h"
#include "game/flow/GameManager.h"
#include "game/runner/PlayerController.h"
#include "game/runner/PowerUp.h"
#include "game/runner/PowerUpsManager.h"
#include "game/runner/ScoringSystem.h"
#include "game/track/Pickup.h"
#include "game/ui/PooledElements.h"
#include "game/ui/UICoinDynamic.h"
#include "game/ui/UIDynamicRichText.h"
#include "game/ui/UIPowerUp.h"

namespace hh {

namespace {

constexpr int kSecondaryFontSize = 35;
constexpr float kPointsInterval = 0.05f;
constexpr float kBridgeTextInterval = 0.2f;
constexpr float kFlashFadeSpeed = 3;
constexpr float kMultiplierDrop = 200;
constexpr float kMultiplierLandSeconds = 0.5f;
constexpr float kCountUpSeconds = 2;

// Takes a text from the pool by its template's name, hangs it under `parent` and starts it.
// Rotation and place are set at each take, so nothing depends on how the pooled item was last
// used.
UIDynamicRichText& ShowText(SceneObject& parent, std::string_view templateName, const std::string& msg, int fontSize,
                            const Vec2& offset) {
    auto& text = ObjectPool::Instance().Take<UIDynamicRichText>(GameTags::UI, templateName);
    KOB_Utilities::SetParentForUIElement(parent, text.Object());
    text.Object().SetLocalRotation({});
    text.Object().Require<UIRect>().SetAnchoredPosition(offset);
    text.Initialize(msg, {}, fontSize, kSecondaryFontSize);
    return text;
}

}  // namespace

void UIMainGame::OnEnable() {
    Listen(ScoringSystem::onNormalScore, &UIMainGame::OnNormalScore);
    Listen(GameManager::onFeverMode, [this](bool on) { FeverModeText->SetActive(on); });
    Listen(GameManager::onStackObstacleHit, &UIMainGame::Flash);
    Listen(PlayerController::onWrongStackPieceHit, &UIMainGame::Flash);
    Listen(PlayerController::onBridgeTilePlaced, &UIMainGame::OnBridgeTilePlaced);
    // The type and the number are ignored, so each pickup event sends one coin whatever it
    // carries.
    Listen(Pickup::onPickup, [this](PickupType, int, const Vec3& worldPos) { FlyCoinFrom(worldPos); });
    Listen(PowerUpsManager::onPowerUpStatus, &UIMainGame::OnPowerUpStatus);
    Listen(PowerUp::onPowerUpTaken, &UIMainGame::OnPowerUpTaken);
}

void UIMainGame::OnDisable() { Tween::CancelAll(Object()); }

void UIMainGame::ResetToDefaults() { ReturnPooledElements(Object()); }

void UIMainGame::Initialize() {
    CG->alpha = 1;
    CG->interactable = true;
    FXPanel->SetEnabled(false);
    FXPanelCG->alpha = fxPanelAlpha = 0;
    // `OnDisable` cancels the tweens that would clear these flags. One left set would hold back
    // its text for good.
    uiTextWait = uiTextWait2 = false;
    currScore = ScoringSystem::Instance().SessionScore();
    ShowScore(currScore);
    FeverModeText->SetActive(GameManager::Instance().IsFeverMode());
    // Drops the references only; a power-up taken from here on gets a fresh icon.
    activePowerupsDict.clear();
}

void UIMainGame::OnUpdate() {
    // Ordinary frames stop here and leave the panel alone. The frame in which the fade reaches
    // zero still runs through and switches the panel off.
    if (fxPanelAlpha <= 0) return;
    // Falling from 1 at 3 a second, a flash lasts a third of a second; a new hit during the fade
    // starts it again from 1.
    fxPanelAlpha = std::max(fxPanelAlpha - kFlashFadeSpeed * Time::Delta(), 0.0f);
    FXPanel->SetEnabled(fxPanelAlpha > 0);
    FXPanelCG->alpha = fxPanelAlpha;
}

void UIMainGame::ShowScore(int score) { ScoreText->text = std::to_string(score); }

void UIMainGame::OnNormalScore(int points, bool show) {
    currScore = SaturatingAdd(currScore, points);
    ShowScore(currScore);
    // The score has already been counted above. Only the floating text is limited, to one in 0.05
    // seconds.
    if (!show || uiTextWait) return;
    uiTextWait = true;
    Tween::After(Object(), kPointsInterval, [this] { ReleaseUITextWait(); });
    ShowGenericText2(fmt::format("+{}", points), 75, {-50, 250});
}

void UIMainGame::OnBridgeTilePlaced() {
    // Tiles placed within 0.2 seconds of the last accepted one add no text, so a quick row of them
    // does not pile up labels.
    if (uiTextWait2) return;
    uiTextWait2 = true;
    Tween::After(Object(), kBridgeTextInterval, [this] { ReleaseUITextWait2(); });
    ShowGenericText("+Bridge!", 60, {0, -20});
}

void UIMainGame::ShowGenericText(const std::string& msg, int fontSize, const Vec2& offset) {
    if (m_StyledGenericText && m_StyledGenericText->IsRunning()) return;
    m_GenericText = ShowText(*ScoreTextPos, "UI_GenericText", msg, fontSize, offset);
}

void UIMainGame::ShowGenericText2(const std::string& msg, int fontSize, const Vec2& offset) {
    // A running styled text does not hold this one back, unlike `ShowGenericText`. Both store into
    // `m_GenericText`, so `ShowStyledText` can reset the latest of either.
    m_GenericText = ShowText(*ScoreTextPos, "UI_GenericText2", msg, fontSize, offset);
}

void UIMainGame::ShowStyledText(const std::string& msg, int fontSize, const Vec2& offset,
                                std::string_view templateName) {
    if (m_GenericText && m_GenericText->IsRunning()) m_GenericText->Reset();
    m_StyledGenericText =
        ShowText(*ScoreTextPos, templateName.empty() ? "UI_ComboScoreText" : templateName, msg, fontSize, offset);
}

void UIMainGame::FlyCoinFrom(const Vec3& worldPos) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // The pickup's place goes from world to screen and then into this object's local space,
    // because the coin is spawned under this object.
    const Vec2 start = Object().Require<UIRect>().ScreenToLocal(Vec2(camera->WorldToScreen(worldPos)));
    const Vec2 end = Object().Require<UIRect>().PositionOf(*VCUI);
    UICoinDynamic::Spawn(Object(), start).AnimTo(end.x, end.y);
}

void UIMainGame::OnPowerUpTaken(const PowerUpData& data) {
    // A type not seen before gets an empty entry here. If its icon is still held, the same icon is
    // initialised again with the new data, so a type never has two entries.
    Ref<UIPowerUp>& icon = activePowerupsDict[data.type];
    if (!icon) {
        icon = ObjectPool::Instance().Take<UIPowerUp>(GameTags::UI, "UI_PowerUp");
        KOB_Utilities::SetParentForUIElement(*PowerUpsContainer, icon->Object());
    }
    // The callback empties the entry, so that the next power-up of this type takes an icon from
    // the pool. The type is copied because `data` is only a reference and may be gone by then.
    icon->Init(data, [this, type = data.type] { activePowerupsDict[type] = nullptr; });
}

void UIMainGame::OnPowerUpStatus(const PowerUpData& data, bool active) {
    // Only the end of a power-up matters here, since `OnPowerUpTaken` makes the icon. A type
    // without one is passed over.
    if (UIPowerUp* icon = activePowerupsDict[data.type]; icon && !active) icon->Finish();
}

void UIMainGame::ProcessFinalScoreMultUX(float mult, int finalScore, Action callback) {
    const Vec2 place = Object().Require<UIRect>().PositionOf(ScoreText->Object()) - Vec2(0, kMultiplierDrop);
    ShowText(Object(), "UI_ImpactText", fmt::format("x{:.1f}", mult), 100, place);
    // Vibration, particles and count-up wait half a second for the text to land.
    Tween::After(Object(), kMultiplierLandSeconds, [this, finalScore, callback = std::move(callback)] {
        VibrationManager::Instance().Vibrate();
        impactFX->Play();
        AnimateScore(finalScore, callback);
    });
}

void UIMainGame::AnimateScore(int toScore, Action cb) {
    // The tween runs over progress, not over the score: with whole numbers as its ends,
    // `std::lerp` works in double, whereas a float loses single points above 16,777,216. From 100
    // to 300, a progress of 0.5 shows 200.
    Tween::Value(Object(), 0, 1, kCountUpSeconds, [this, from = currScore, toScore](float progress) {
        ShowScore(SaturatingCast<int>(std::lerp(from, toScore, progress)));
    }).OnComplete(std::move(cb));
}

}  // namespace hh
