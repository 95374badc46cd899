/*
 * Runs a finish game of three shrinking rings, each ended by a tap or a miss. `Init` resets the
 * scores, speed, time scale and zoom, and `Replay` starts a ring that `OnUpdate` then shrinks.
 * `OnTap` and `OnMiss` both report to `AddScore`, which either sets up a faster next step or hands
 * the average to the game manager. `m_CanFill` is the gate between them: while it is false the
 * ring stands still and taps are ignored.
 */
#include "game/finish/UITimingTap.h"

#include <array>
#include <numeric>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/runner/PlayerController.h"

namespace hh {

namespace {

constexpr float kCircleSize = 520;
constexpr float kCircleThickness = 15;
constexpr float kPerfectScore = 0.75f;
constexpr float kSpeedUp = 1.5f;
constexpr float kRetryDelay = 0.25f;
constexpr float kZoomSeconds = 0.4f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kTapFlashSeconds = 0.06f;
constexpr float kSelectFlashSeconds = 0.1f;
constexpr Color kPerfectColor{0, 1, 0, 1};

constexpr std::size_t kSteps = 3;
// By the number of steps scored. The field of view is in degrees from its first value.
constexpr std::array<float, kSteps> kTimeScales{0.35f, 0.5f, 0.75f};
// One entry more than the time scales, because the zoom also changes after the last step, while
// the time scale doesn't.
constexpr std::array<float, kSteps + 1> kZooms{-12, -8, 0, 8};

/// To white and back to `color`, three times.
Tween Flash(Image& image, const Color& color, float seconds) {
    return Tween::Tint(image.Object(), color, kWhite, seconds, [&image](const Color& tint) { image.color = tint; })
        .PingPong(3);
}

Tween Pulse(SceneObject& object, float factor) {
    // Starts from full size, so a pulse that interrupts another doesn't build on a half-scaled
    // object.
    object.SetLocalScale(Vec3(1));
    return Tween::Scale(object, Vec3(factor), kPulseSeconds).SetEase(Ease::Shake);
}

}  // namespace

void TimingInnerCircle::OnCircleSelected(Action action) {
    auto& image = Object().Require<Image>();
    Flash(image, image.color, kSelectFlashSeconds).OnComplete(std::move(action));
}

void UITimingTap::OnCreate() {
    const auto circles = Object().GetAllInChildren<TimingInnerCircle>(SceneObject::Search::All);
    m_TimingInnerCircle.assign(circles.begin(), circles.end());
    // Kept because a flash may still be tinting the bar when the next one starts; reading the
    // colour then could make a tint permanent.
    m_PowerBarColor = m_TotalPowerBar->color;
}

void UITimingTap::OnEnable() {
    Listen(PlayerController::onStackKicked, [this](int) {
        m_bumpTween.Cancel();
        m_CanFill = false;
        ObjectPool::Instance().ReturnItemToPool(&Object());
    });
}

void UITimingTap::OnDisable() {
    m_CanFill = false;
    m_bumpTween.Cancel();
    Tween::CancelAll(m_OuterCircle->Object());
}

void UITimingTap::Init() {
    m_mainCamera = Camera::Main();
    // Every zoom is measured from this value, so it is read before the first one. From 60 degrees
    // the steps go to 48, 52, 60 and 68.
    if (m_mainCamera) m_initialFOV = m_mainCamera->fieldOfView;
    ZoomCamera(kZooms[0], Ease::Linear);
    Time::SetScale(kTimeScales[0]);
    m_FillScores.clear();
    // `AddScore` multiplies the speed by 1.5 after each of the first two steps, so the third ring
    // shrinks 2.25 times as fast as the first.
    m_currentSpeed = m_FillSpeed;
    m_TotalPowerBar->fillAmount = 0;
    m_TotalPowerTransform->SetLocalScale(Vec3(1));
    Replay();
}

// Restarts the ring alone. The scores, speed and power bar carry over from the step before.
void UITimingTap::Replay() {
    m_TapObject->SetActive(true);
    m_CanFill = true;
    rewardText->Object().SetActive(false);
    m_FillAmount = 0;
    m_OuterCircle->strokeWidth = kCircleThickness;
    ShowRing();
}

void UITimingTap::OnUpdate() {
    if (!m_CanFill) return;
    // Unscaled time keeps the slow motion from slowing the ring. The clamp makes a full ring
    // exactly 1, which the comparison below relies on.
    m_FillAmount = Clamp01(m_FillAmount + Time::UnscaledDelta() * m_currentSpeed);
    ShowRing();
    if (m_FillAmount == 1) OnMiss();
}

void UITimingTap::ShowRing() {
    m_OuterCircle->color =
        Lerp(m_CircleValueStartingColor, m_CircleValueEndColor, m_ColorAnimationCurve.Evaluate(m_FillAmount));
    // The ring closes as the fill grows: 520 wide at 0, 130 at 0.75 and nothing at 1.
    m_OuterCircle->Object().Require<UIRect>().sizeDelta = Vec2((1 - m_FillAmount) * kCircleSize);
}

void UITimingTap::OnMiss() {
    m_CanFill = false;
    m_TapObject->SetActive(false);
    // A miss uses up a step with a score of 0, so three misses also end the game.
    AddScore(0);
    // The wait belongs to the outer circle, whose tweens `OnDisable` cancels.
    if (!IsComplete()) Tween::After(m_OuterCircle->Object(), kRetryDelay, [this] { Replay(); });
}

void UITimingTap::OnTap() {
    if (!m_CanFill) return;
    m_OuterCircle->strokeWidth = 0;
    // Comes before `RatingText`, which counts this tap's score to pick the praise and to tell
    // whether the game is complete.
    AddScore(m_FillAmount);
    m_CanFill = false;
    rewardText->text = RatingText();
    rewardText->Object().SetActive(true);
    if (m_FillAmount >= kPerfectScore) {
        m_OuterCircle->color = kPerfectColor;
        Pulse(*m_objectiveZoneTransform, 1.15f);
    }
    Flash(*m_TotalPowerBar, m_PowerBarColor, kTapFlashSeconds);
    // The next ring waits for the flash to end. `m_CanFill` stays false until then, so a second
    // tap can't score the same ring.
    Flash(*m_OuterCircle, m_OuterCircle->color, kTapFlashSeconds).OnComplete([this] {
        if (IsComplete()) {
            m_TapObject->SetActive(false);
        } else {
            Replay();
        }
    });
}

void UITimingTap::AddScore(float amount) {
    // Anything from 0.75 up earns the full 1, and a fill of 0.6 earns 0.8.
    m_FillScores.push_back(Clamp01(amount / kPerfectScore));
    const std::size_t steps = m_FillScores.size();
    const float average = AverageScore();
    ZoomCamera(kZooms.at(steps));
    // The average times the share of steps done, which is the sum over three: scores of 1 and 0.5
    // fill the bar to 0.75 * 2 / 3 = 0.5.
    Tween::Value(m_TotalPowerBar->Object(), m_TotalPowerBar->fillAmount, average * static_cast<float>(steps) / kSteps,
                 kPulseSeconds, [this](float fill) { m_TotalPowerBar->fillAmount = fill; });
    if (IsComplete()) {
        GameManager::Instance().EnGameTimingTap(average);
        if (average > 0) m_bumpTween = Pulse(*m_TotalPowerTransform, 1.1f).Unscaled().Loop();
        // Leaves before the lookup below, as `kTimeScales` has no entry for three steps.
        return;
    }
    Time::SetScale(kTimeScales[steps]);
    m_currentSpeed *= kSpeedUp;
    // Grows with progress, to 1.12 after the first step and 1.24 after the second. A miss gets no
    // pulse.
    if (amount > 0) Pulse(*m_TotalPowerTransform, 1 + 0.12f * static_cast<float>(steps));
}

void UITimingTap::ZoomCamera(float degrees, Ease ease) {
    if (!m_mainCamera) return;
    Camera& camera = *m_mainCamera;
    // Captures the camera and not this object, so the zoom doesn't depend on the meter while it
    // runs.
    Tween::Value(camera.Object(), camera.fieldOfView, m_initialFOV + degrees, kZoomSeconds, [&camera](float value) {
        camera.fieldOfView = value;
    }).SetEase(ease);
}

bool UITimingTap::IsComplete() const { return m_FillScores.size() >= kSteps; }

float UITimingTap::AverageScore() const {
    // Needs at least one score, or it divides zero by zero. `AddScore` pushes before it asks, and
    // `RatingText` asks only once the game is complete.
    return std::accumulate(m_FillScores.begin(), m_FillScores.end(), 0.0f) / static_cast<float>(m_FillScores.size());
}

std::string_view UITimingTap::RatingText() const {
    constexpr std::array<std::string_view, kSteps> kPraise{"GREAT!", "AWESOME!", "FANTASTIC!"};
    // The exact comparison works because full scores are clamped to exactly 1, and three of them
    // average 3 / 3.
    if (IsComplete() && AverageScore() == 1) return "PERFECT!";
    if (m_FillAmount <= 0.25f) return {};
    // Above 0.75 the step picks the praise, from "GREAT!" on the first to "FANTASTIC!" on the
    // third.
    return m_FillAmount <= kPerfectScore ? "NICE" : kPraise[m_FillScores.size() - 1];
}

TimingInnerCircle* UITimingTap::GetFillInnerCircle() const {
    for (const Ref<TimingInnerCircle>& circle : m_TimingInnerCircle) {
        // The lower bound is included and the upper one isn't, so a fill on the border of two
        // adjoining circles belongs to the one that starts there. A fill outside every range gives
        // null.
        if (circle->m_MinAmount <= m_FillAmount && m_FillAmount < circle->m_MaxAmount) return circle;
    }
    return nullptr;
}

}  // namespace hh
