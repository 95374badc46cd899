/*
 * Plays by pointer alone, with at most one act of the finger for each frame. During a run, Plan
 * works out a Route at intervals and queues the offset to be at, and Steer drags the finger
 * towards the latest offset that has come due. Outside a run the queue is dropped, and Act taps
 * the meter or presses what ChooseControl picks once it has been looked at for long enough.
 * m_Finger mirrors the host's pointer, so the two must change together.
 */
#include "playtest/Person.h"

#include <span>

#include "engine/spline/SplineFollower.h"
#include "game/base/CurrentGame.h"
#include "game/flow/GameManager.h"
#include "game/progress/IncrementalManager.h"
#include "game/runner/PlayerController.h"
#include "game/shop/UIUpgradeButton.h"
#include "game/track/SplineFollowerHelper.h"
#include "playtest/Route.h"

namespace hh::playtest {
namespace {

constexpr double kPlanInterval = 1.0 / 30;
/// The character trails the finger by about this long, so the finger leads by as much.
constexpr float kLeadSeconds = 0.1f;
/// How far a drag across the whole screen moves the character.
constexpr float kUnitsPerScreenWidth = 30.375f;

// Buttons by name, the most wanted first.
constexpr std::string_view kVideoOffers[] = {"ContinueButton", "VideoButton", "FeverButton"};
constexpr std::string_view kWaysOn[] = {"CloseAd",         "UnlockButton",  "ClaimButton", "NoThanksButton",
                                        "NextLevelButton", "RestartButton", "Ok",          "Close",
                                        "BackButton",      "PlayButton"};

// The order of the names decides, not that of the controls on the screen.
const Screen::Control* FirstOf(const Screen& screen, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        if (const Screen::Control* control = screen.Find(name)) return control;
    }
    return nullptr;
}

/// Null if none can be paid for in coins.
const Screen::Control* CheapestUpgrade(const Screen& screen) {
    const Screen::Control* cheapest = nullptr;
    int lowestCost = 0;
    for (const Screen::Control& control : screen.controls) {
        const auto* upgrade = control.object ? control.object->GetInParent<UIUpgradeButton>() : nullptr;
        if (!upgrade || !IncrementalManager::Instance().IsNextUpgradeAvailableFor(upgrade->Type)) continue;
        const int cost = IncrementalManager::Instance().GetNextUpgradeCostFor(upgrade->Type);
        if (cheapest && cost >= lowestCost) continue;
        cheapest = &control;
        lowestCost = cost;
    }
    return cheapest;
}

const PlayerController* RunningCharacter(const Screen& screen) {
    if (!screen.Shows("UI_MainGame")) return nullptr;
    const GameManager& game = GameManager::Instance();
    const PlayerController* character = game.LocalPlayerController();
    return character && character->CanMove() && !game.IsEndGame() ? character : nullptr;
}

}  // namespace

void Person::Act(const Screen& screen, double now) {
    if (const PlayerController* character = RunningCharacter(screen); character && m_Habits.plays) {
        m_UpgradesBought = 0;
        Plan(*character, now);
        Steer(*character, now);
        return;
    }
    m_Intentions.clear();
    m_WantedOffset = 0;

    // A press lasts until the next call, which only lifts, so a tap on a meter or button takes two
    // frames.
    if (m_Finger) return Lift();
    if (const Screen::Control* meter = screen.Find("TapButton")) {
        if (!m_Habits.plays || now < m_NextTap) return;
        // Counting from the time that was due keeps the rate steady despite frame steps: due at
        // 2.00 and tapped at 2.01, the next of 9 a second is due at 2.11, not 2.12. At most 0.05
        // seconds are made up, so a long wait brings no burst of taps.
        m_NextTap = std::max(m_NextTap, now - 0.05) + 1 / m_Habits.tapsPerSecond;
        return Press(meter->position);
    }

    const Screen::Control* control = ChooseControl(screen);
    if (!control || control->object != m_Reading) {
        m_Reading = control ? control->object : nullptr;
        m_ReadingSince = now;
    } else if (now - m_ReadingSince >= m_Habits.readingSeconds) {
        // Forgotten, so that the same button has to be read again before its next press.
        m_Reading = nullptr;
        if (control->object && control->object->GetInParent<UIUpgradeButton>()) ++m_UpgradesBought;
        Press(control->position);
    }
}

const Screen::Control* Person::ChooseControl(const Screen& screen) const {
    if (const Screen::Control* answer = screen.Find(m_Habits.consents ? "ConsentAccept" : "ConsentDecline"))
        return answer;
    // The count goes back to 0 when a run starts. Without the cap, a rich player would keep buying
    // before moving on.
    const bool buys = m_Habits.plays && m_UpgradesBought < m_Habits.upgradesPerVisit;
    if (const Screen::Control* upgrade = buys ? CheapestUpgrade(screen) : nullptr) return upgrade;
    const Screen::Control* offer = m_Habits.watchesVideos ? FirstOf(screen, kVideoOffers) : nullptr;
    return offer ? offer : FirstOf(screen, kWaysOn);
}

void Person::Plan(const PlayerController& character, double now) {
    if (std::exchange(m_Platform, CurrentGame->currPlatformNumber) != m_Platform)
        m_Confused = m_Random.Value() < m_Habits.wrongLaneChance;
    if (now < m_NextPlan) return;
    // Slightly early, or rounding could make a frame miss its turn: at 60 frames a second every
    // second frame plans, not every third.
    m_NextPlan = now + kPlanInterval - 1e-4;
    // The plan makes no allowance for the reaction time, so every move comes that much too late.
    const Route route(character, m_Confused,
                      m_Intentions.empty() ? std::nullopt : std::optional(m_Intentions.back().offset));
    // Each entry waits equally long, so the queue stays in order of due time. At speed 20 the
    // offset is read 2 units ahead.
    m_Intentions.push_back({now + m_Habits.reactionSeconds, route.OffsetAt(character.Speed() * kLeadSeconds)});
}

void Person::Steer(const PlayerController& character, double now) {
    // If several are due, the last one wins. Without a reaction time, the offset planned in this
    // very frame is used at once, which is why Plan runs first.
    for (; !m_Intentions.empty() && m_Intentions.front().due <= now; m_Intentions.pop_front())
        m_WantedOffset = m_Intentions.front().offset;

    const Vec2 screen = m_Host.ScreenSize();
    if (!m_Finger) return Press(screen * Vec2(0.5f, 0.35f));
    // Near the edge there is little room left to drag, so the finger lifts and comes down in the
    // middle on the next frame.
    if (m_Finger->x < screen.x * 0.05f || m_Finger->x > screen.x * 0.95f) return Lift();

    const SplineFollowerHelper& follower = *character.splineFollower;
    const float limit = std::max(0.0f, follower.follower->Sample().size / 2 - SplineFollowerHelper::kEdgeMargin);
    const float error = std::clamp(m_WantedOffset, -limit, limit) - follower.GetOffset().x;
    // On a screen 540 wide, an error of 3.0375 units moves the finger by 54.
    m_Finger->x = std::clamp(m_Finger->x + error / kUnitsPerScreenWidth * screen.x, 0.0f, screen.x);
    m_Host.MoveTo(*m_Finger);
}

void Person::Press(const Vec2& position) {
    m_Finger = position;
    m_Host.Press(position);
}

void Person::Lift() {
    m_Finger.reset();
    m_Host.Release();
}

}  // namespace hh::playtest
