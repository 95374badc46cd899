/*
 * Drives the game frame by frame on a headless host and turns what happens into a report line for
 * each attempt that ends. Play repeats PlayFrame and looks for a standstill once a second of game
 * time. Two sources feed the shared attempt and phase: game events, and the screen, which Watch
 * reads at intervals. An attempt that has ended stays current until the next scene load, where
 * Report queues its line, begins a fresh one and decides whether the session is over. PrintReports
 * writes the queued lines between frames.
 */
#include "playtest/Session.h"

#include <cstdio>

#include "content/Content.h"
#include "engine/platform/Input.h"
#include "engine/storage/Files.h"
#include "game/base/CurrentGame.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/StageManager.h"
#include "game/runner/PlayerController.h"
#include "game/runner/ScoringSystem.h"

namespace hh::playtest {
namespace {

constexpr double kLookInterval = 0.05;
constexpr double kStuckSeconds = 60;
/// For a player who goes round in circles between screens.
constexpr double kLongestAttempt = 600;

}  // namespace

// Keeps references to both arguments, so they must outlive the session.
Session::Session(const Options& options, const ErrorCounter& errors)
    : m_Options(options),
      m_Errors(errors),
      m_Host(options.host),
      m_App(m_Host, {.dataFolder = options.dataFolder, .development = options.development}),
      m_Player(Player::Make(options, m_Host)),
      m_Photographer(options.shotsFolder) {
    // Comes before the start, so that events raised while the game starts are not missed.
    Subscribe();
    content::StartGame(options.publisher);
}

Session::Ending Session::Play() {
    while (!m_Ending && !m_App.IsFinished() && m_Now < m_Options.seconds.value_or(HUGE_VAL)) {
        PlayFrame();
        if (!IsStuck()) continue;
        Log::Warning("Stuck at {}", m_Situation);
        m_Attempt.Conclude(Attempt::Outcome::Stuck);
        m_Ending = Ending::Stuck;
    }
    // Reports normally wait for the next scene load, which will not come now. An attempt still
    // open when the time runs out gets no line.
    if (m_Attempt.outcome != Attempt::Outcome::Open) Report();
    PrintReports();
    Renew();  // the game is about to be taken down, and that is no part of any attempt
    return m_Ending.value_or(Ending::Done);
}

void Session::Subscribe() {
    LevelLoader::beforeLevelLoad.Subscribe(this, [this](const std::string&) {
        // The level is 0 until the first main level has loaded, so the chosen level is set before
        // that one and does not override later progress.
        if (m_Attempt.level == 0 && m_Options.level) StageManager::Instance().OnCheatLevelChange(*m_Options.level);
    });
    LevelLoader::afterLevelLoad.Subscribe(this, &Session::OnSceneLoaded);
    GameManager::onGameStart.Subscribe(this, [this] { m_Phase = Attempt::Phase::Run; });
    GameManager::onGameEnd.Subscribe(this, [this] { m_Phase = Attempt::Phase::Screens; });
    PlayerController::onWrongStackPieceHit.Subscribe(this, [this] { ++m_Attempt.wrongHits; });
    PlayerController::onStackKicked.Subscribe(this, [this](int pieces) {
        m_Attempt.stack = pieces;
        m_Phase = Attempt::Phase::Kick;
    });
    GameManager::onRevive.Subscribe(this, [this](const ReviveDetails&) { ++m_Attempt.continues; });
    GameManager::onLevelFinished.Subscribe(this, [this](int) { m_Attempt.Conclude(Attempt::Outcome::Won); });
}

void Session::PlayFrame() {
    const int framesPerSecond = m_Options.host.framesPerSecond;
    // At 60 frames a second this looks on every third frame. At very low rates the maximum keeps
    // the divisor from being 0.
    if (m_Frame % std::max(1, RoundToInt(kLookInterval * framesPerSecond)) == 0) Watch();
    m_Player->Act(m_Screen, m_Now);

    // Decided before the frame runs, since drawing must be on for the very frame that is to be
    // saved.
    const bool photographs = m_Photographer.Wants(m_Screen, m_Phase != Attempt::Phase::Screens, m_Now);
    m_Host.SetDrawing(m_Options.render || photographs);
    m_App.RunFrame();
    PrintReports();
    if (photographs) m_Photographer.Save(m_App, m_Attempt.level);
    m_Host.Recorded() = {};

    // Worked out from the frame count rather than summed, so rounding errors do not pile up: frame
    // 90 at 60 a second is 1.5 seconds.
    m_Now = static_cast<double>(++m_Frame) / framesPerSecond;
    if (m_Attempt.level == 0) return;
    if (!m_MenuTapped && m_Screen.Shows("UI_MainMenu")) {
        m_MenuTapped = std::ranges::any_of(
            Input::Events(), [](const HostEvent& event) { return event.kind == HostEvent::Kind::PointerDown; });
    }
    m_Attempt.CountFrame(m_App, m_Phase, m_Options.render, m_MenuTapped);
    if (m_Phase == Attempt::Phase::Run) m_Attempt.runSeconds += 1.0 / framesPerSecond;
    // The game clears the score as the run ends, so the last one seen is the one that counts.
    if (const int score = ScoringSystem::Instance().SessionScore(); score > 0) m_Attempt.score = score;
}

void Session::PrintReports() {
    // Spares the frames that have nothing to report the wait for the files.
    if (m_Reports.empty()) return;
    // A line that says a level was won is not printed before the game's files say so too, since a kill may follow it.
    Files::AwaitStores();
    for (const std::string& line : std::exchange(m_Reports, {})) fmt::print("{}\n", line);
    // Output to a pipe is buffered, and a reader should get the line while the game runs on.
    std::fflush(stdout);
}

void Session::Watch() {
    m_Screen = Screen::Look();
    if (m_Screen.multiplier) {
        m_Attempt.multiplier = *m_Screen.multiplier;
        m_Phase = Attempt::Phase::Screens;
    }
    // After a restart the screen is still fading out, over a level that has not been started.
    if (m_Screen.Shows("UI_GameOver") && m_Attempt.outcome == Attempt::Outcome::Open && m_Attempt.runSeconds > 0) {
        m_Attempt.Conclude(Attempt::Outcome::Lost);
        m_Phase = Attempt::Phase::Screens;
    }
}

bool Session::IsStuck() {
    // The frame count has already moved on, so the first check comes after one full second.
    if (m_Frame % m_Options.host.framesPerSecond != 0) return false;
    const SceneObject* character = m_Attempt.level > 0 ? GameManager::Instance().LocalPlayer() : nullptr;
    const std::string situation =
        fmt::format("level {}, z {:.0f}, score {}, screens {}", m_Attempt.level,
                    character ? character->Position().z : 0, m_Attempt.score, m_Screen.Title());
    // Any change in the text counts as progress. The position is rounded to whole units, so tiny
    // movements do not count.
    if (std::exchange(m_Situation, situation) != situation) m_LastProgress = m_Now;
    return m_Now - m_LastProgress > kStuckSeconds ||
           (m_Options.player != PlayerKind::Monkey && m_Now - m_AttemptStart > kLongestAttempt);
}

void Session::OnSceneLoaded(const std::string& scene) {
    m_Phase = Attempt::Phase::Screens;
    // A load counts as progress even if the situation reads the same afterwards.
    m_LastProgress = m_Now;
    if (m_Attempt.outcome != Attempt::Outcome::Open) Report();
    if (scene != SceneName(GameLevels::MainLevel)) return;
    m_Attempt.level = CurrentGame->level;
    m_Attempt.kind = CurrentGame->isBossLevel ? "boss" : CurrentGame->isBonusLevel ? "bonus" : "normal";
}

void Session::Report() {
    const double coins = m_Attempt.level > 0 ? CurrencyManager::GetCurrencyBalance(CurrencyType::Coins) : 0;
    const int errors = m_Errors.Count();
    // The error count is a running total, so the attempt gets the difference: with 3 reported
    // before and 5 now, it is charged with 2.
    m_Reports.push_back(
        m_Attempt.ToJson(SaturatingCast<std::int64_t>(coins), errors - std::exchange(m_ErrorsReported, errors)));

    const bool won = m_Attempt.outcome == Attempt::Outcome::Won;
    m_Wins += won ? 1 : 0;
    // Losses count in a row and a win clears them, while wins add up over the session. A stuck
    // attempt counts as a loss.
    m_Losses = won ? 0 : m_Losses + 1;
    // The level is kept because 0 would stop the counting of frames and let the chosen level be
    // set again.
    m_Attempt = {.level = m_Attempt.level};
    m_AttemptStart = m_Now;
    // An ending already set, such as Stuck, stands. The monkey plays on whatever its wins and
    // losses.
    if (m_Ending || m_Options.player == PlayerKind::Monkey) return;
    if (m_Wins >= m_Options.levels) m_Ending = Ending::Done;
    if (m_Losses >= m_Options.attempts) m_Ending = Ending::GaveUp;
}

}  // namespace hh::playtest
