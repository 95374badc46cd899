#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hh {

class Camera;
class Image;
class Text;

/// A ring of the timing circle that marks a range of the fill. Its object carries an `Image`.
class TimingInnerCircle : public Component {
public:
    float m_MinAmount = 0;
    float m_MaxAmount = 1;

    Vec2 Amount() const { return {m_MinAmount, m_MaxAmount}; }
    /// Flashes, then calls `action`.
    void OnCircleSelected(Action action);
};

/// A finish game in which a ring shrinks onto a target three times; the average of the three taps becomes the gauge.
class UITimingTap : public Component {
public:
    Ref<Image> m_OuterCircle;
    /// Per unscaled second, at the first step.
    float m_FillSpeed = 1;
    Ref<Text> rewardText;
    Ref<SceneObject> m_TapObject;
    Color m_CircleValueStartingColor;
    Color m_CircleValueEndColor;
    Curve m_ColorAnimationCurve{{0, 0}, {1, 1}};
    Ref<Image> m_TotalPowerBar;
    Ref<SceneObject> m_TotalPowerTransform;
    Ref<SceneObject> m_objectiveZoneTransform;

    void Init();
    void OnTap();
    void Replay();
    /// The ring whose range holds the fill, or null.
    TimingInnerCircle* GetFillInnerCircle() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void ShowRing();
    void OnMiss();
    void AddScore(float amount);
    void ZoomCamera(float degrees, Ease ease = Ease::OutQuad);
    bool IsComplete() const;
    float AverageScore() const;
    std::string_view RatingText() const;

    std::vector<Ref<TimingInnerCircle>> m_TimingInnerCircle;
    std::vector<float> m_FillScores;
    Ref<Camera> m_mainCamera;
    Tween m_bumpTween;
    Color m_PowerBarColor;
    float m_initialFOV = 0;
    float m_FillAmount = 0;
    float m_currentSpeed = 0;
    bool m_CanFill = false;
};

}  // namespace hh
