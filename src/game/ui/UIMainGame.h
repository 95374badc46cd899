#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/base/PoolItem.h"

namespace hh {

class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
class UIDynamicRichText;
class UIPowerUp;
enum class PowerUpType;
struct PowerUpData;

/// The display during a run: the score, floating texts, flying coins, power-up timers and the hit flash.
class UIMainGame : public Component, public IResetToDefaults {
public:
    Ref<CanvasGroup> CG;
    Ref<Text> ScoreText;
    /// The parent and origin of the floating texts.
    Ref<SceneObject> ScoreTextPos;
    Ref<CanvasGroup> FXPanelCG;
    Ref<Image> FXPanel;
    Ref<ParticleSystem> impactFX;
    Ref<SceneObject> FeverModeText;
    /// Where the coins fly to.
    Ref<SceneObject> VCUI;
    Ref<SceneObject> PowerUpsContainer;

    void Initialize();
    /// Dropped while a styled text is on screen.
    void ShowGenericText(const std::string& msg, int fontSize, const Vec2& offset);
    /// Replaces a generic text. An empty name is the combo text's template.
    void ShowStyledText(const std::string& msg, int fontSize, const Vec2& offset, std::string_view templateName);
    void ProcessFinalScoreMultUX(float mult, int finalScore, Action callback);
    /// Counts up the label only; the running score stays as it is.
    void AnimateScore(int toScore, Action cb);
    void ResetToDefaults() override;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void ShowGenericText2(const std::string& msg, int fontSize, const Vec2& offset);
    void ShowScore(int score);
    void OnNormalScore(int points, bool show);
    void OnBridgeTilePlaced();
    void ReleaseUITextWait() { uiTextWait = false; }
    void ReleaseUITextWait2() { uiTextWait2 = false; }
    void Flash() { fxPanelAlpha = 1; }
    void FlyCoinFrom(const Vec3& worldPos);
    void OnPowerUpTaken(const PowerUpData& data);
    void OnPowerUpStatus(const PowerUpData& data, bool active);

    int currScore = 0;
    float fxPanelAlpha = 0;
    bool uiTextWait = false;
    bool uiTextWait2 = false;
    std::map<PowerUpType, Ref<UIPowerUp>> activePowerupsDict;
    Ref<UIDynamicRichText> m_GenericText;
    Ref<UIDynamicRichText> m_StyledGenericText;
};

}  // namespace hh
