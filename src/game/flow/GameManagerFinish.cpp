// The finish run, the kick, the reward and the move to the next level.

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/base/ABTestManager.h"
#include "game/base/CurrentGame.h"
#include "game/base/KOB_Utilities.h"
#include "game/base/ObjectPool.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/VibrationManager.h"
#include "game/finish/UITapTapSlider.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/AnalyticsManager.h"
#include "game/progress/CoinDetails.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/GameStatistics.h"
#include "game/progress/IncrementalManager.h"
#include "game/progress/StageManager.h"
#include "game/progress/UnlockablesManager.h"
#include "game/runner/PlayerController.h"
#include "game/runner/ScoringSystem.h"
#include "game/shop/KTRWrapper.h"
#include "game/shop/UISkinUnlockProgress.h"
#include "game/track/EnvironmentGenerator.h"
#include "game/ui/UILevelComplete.h"
#include "game/ui/UIMainGame.h"
#include "game/ui/UIScoreCoins.h"
#include "packages/localization/Localization.h"
#include "publisher/Corvane.h"

namespace hh {

namespace {

constexpr float kTapMeterDelay = 1.25f;
// What one tap adds: a gauge of 0.2 rises to 0.315.
constexpr float defEndGameFill = 0.115f;
constexpr float kGaugeDecay = 0.5f;  // the share lost per second
constexpr float kGreatGauge = 0.7f;
constexpr float kPerfectGauge = 0.9f;
constexpr float kWindUpTimeScale = 0.2f;
constexpr float kFlightTimeScale = 1.2f;

constexpr int kEndZoneScore = 5;
constexpr float kEndZoneSoundInterval = 0.1f;

constexpr int kVideoMultiplier = 2;
constexpr int kBonusVideoMultiplier = 5;
constexpr float kVideoOfferSeconds = 8;
constexpr float kSkinProgressPerLevel = 0.2f;
constexpr int kCoinReportInterval = 5;  // levels

// Both limits are inclusive, so 0.9 is Perfect, 0.7 is Great and anything below that is Normal.
SliderStopType RateKick(float gauge) {
    if (gauge >= kPerfectGauge) return SliderStopType::Perfect;
    return gauge >= kGreatGauge ? SliderStopType::Great : SliderStopType::Normal;
}

void CountPerfectKick() {
    GameStatistics& stats = GameStatistics::Instance();
    stats.IncreaseStat(GameStatistics::PERFECT_SLIDER_STOPS, 1);
    // The addition saturates, so a play count at its maximum does not wrap round.
    stats.SetStatValue(GameStatistics::LAST_PERFECT, SaturatingAdd(stats.GetStatValue(GameStatistics::PLAY_COUNT), 1));
}

ScoreCoinsDetails DescribeReward(int score, bool levelSuccess) {
    ScoreCoinsDetails details;
    details.isBossDefeat = CurrentGame->isBossLevel && levelSuccess;
    // A failed run ends its scoring session with no points, so only a won level can raise the stored best.
    details.isBest = levelSuccess && GameDataManager::Instance().GetHighscore() < score;
    details.ScoreText = details.isBossDefeat
                            ? "BOSS DEFEATED!"
                            : fmt::format("{}\n{}", Translate(details.isBest ? "new_high_score" : "score"), score);
    details.CoinsText = fmt::format("+{}", score);
    details.totalCoinsGained = score;

    // The plain reward is paid separately, so the video adds only multiplier - 1 shares. For 40
    // points the usual 2X shows 40 extra and 80 in total, and a bonus level's 5X shows 160 extra
    // and 200.
    const int multiplier = CurrentGame->isBonusLevel ? kBonusVideoMultiplier : kVideoMultiplier;
    details.RVCoinsGained = SaturatingMultiply(score, multiplier - 1);
    details.afterRVCoinsGained = SaturatingMultiply(score, multiplier);
    details.RVMsg = fmt::format("{}X", multiplier);
    details.RVTimer = kVideoOfferSeconds;
    details.canShowRV = levelSuccess && Corvane::IsRewardedVideoAvailable();
    return details;
}

}  // namespace

// Raising isEndGame starts the gauge's decay in OnUpdate. The old tweens are cancelled before the
// fever is stopped and the meter is scheduled, so that nothing started here is cancelled with
// them.
void GameManager::StartEndGame() {
    isEndGame = true;
    currEndGameAmt = defEndGameAmt;
    Tween::CancelAll(Object());
    if (isFeverMode) StopFeverMode();
    // The delay is unscaled: the meter opens after 1.25 real seconds whatever the time scale.
    Tween::After(Object(), kTapMeterDelay, [] {
        ObjectPool::Instance().Take<UITapTapSlider>(GameTags::UI, "UI_TapTapSlider").Init();
    }).Unscaled();
}

void GameManager::OnUpdate() {
    // The loss is a share of the present value, so a fuller gauge drops faster: at 0.8 a frame of
    // 0.02 seconds leaves 0.792. The floor of 0.2 also catches a frame longer than two seconds,
    // for which the factor turns negative.
    if (isEndGame) currEndGameAmt = std::max(currEndGameAmt * (1 - Time::Delta() * kGaugeDecay), defEndGameAmt);
}

// Taps add to the gauge up to a full 1, so 0.95 becomes 1 and not 1.065. Going through
// EnGameTimingTap gives them the same finish line check.
void GameManager::EndGameTap() { EnGameTimingTap(std::min(currEndGameAmt + defEndGameFill, 1.0f)); }

void GameManager::EnGameTimingTap(float amount) {
    // Once the line is crossed the kick has been worked out. A late tap would change the gauge to
    // no effect and break the wind-up's slow motion.
    if (finishLineCrossed) return;
    Time::SetScale(1);
    // The value replaces the gauge and is stored as given, so a caller must keep it within the
    // gauge's range.
    currEndGameAmt = amount;
}

void GameManager::FinishLineCrossed() {
    // Set first, which closes the gauge to taps before its value is turned into the kick.
    finishLineCrossed = true;
    CalculateTapTapSliderVal(currEndGameAmt);
    // Time slows to 0.2 for the wind-up, and StackKicked brings it back to 1.
    EaseTimeScale(kWindUpTimeScale, Ease::OutCubic);
}

SliderStopType GameManager::CalculateTapTapSliderVal(float fillAmt) {
    const float force = GetForceValueByFactor(fillAmt);
    Corvane::TrackCustomEvent("TapTap", {{"TapTapValue", static_cast<double>(fillAmt)}});
    const SliderStopType rating = RateKick(fillAmt);
    if (rating == SliderStopType::Perfect) CountPerfectKick();
    m_playerController->StartKick(force);
    onKickBegin.Raise(rating, force);
    // Kept for PlayerController_onStackKicked, which chooses the vibration by it when the stack is
    // hit.
    endGameKickPower = rating;
    return rating;
}

float GameManager::GetForceValueByFactor(float factor) const {
    // The gauge runs on a line from half force at 0.2 to full force at 1, so 0.6 gives 0.75. The
    // incremental upgrade data then scales the result.
    return KOB_Utilities::GetLinearlyInterpolatedYForX(factor, defEndGameAmt, 0.5f, 1, 1, false) *
           IncrementalManager::Instance().GetKickForceData();
}

void GameManager::StackKicked() {
    // Neither the wind-up's slow motion nor a tap meter that has yet to open may outlast the kick.
    Tween::CancelAll(Object());
    Time::SetScale(1);
}

void GameManager::PlayerController_onStackKicked(int /*count*/) {
    VibrationManager& vibration = VibrationManager::Instance();
    if (endGameKickPower == SliderStopType::Perfect) {
        vibration.Vibrate();
    } else {
        const bool isGreat = endGameKickPower == SliderStopType::Great;
        vibration.HapticVibrate(isGreat ? HapticType::Success : HapticType::HeavyImpact, false);
    }
    if (!ABTestManager::Instance().CounterVersion) Time::SetScale(kFlightTimeScale);
}

int GameManager::ScoreMultEndHit() {
    ScoringSystem::Instance().IncreaseScore(kEndZoneScore, true, false);
    // Each block scores, but the sound plays at most once per 0.1 seconds. A block that lands 0.04
    // seconds after a sound is silent, and one after 0.12 is heard.
    if (!audioWait) {
        AudioManager::Instance().PlayFrequentFXClip("combo5", 0.25f, 1);
        audioWait = true;
        Tween::After(Object(), kEndZoneSoundInterval, [this] { audioWait = false; });
    }
    return kEndZoneScore;
}

// The steps run as a chain of callbacks: the multiplier is shown, then the advert, then the reward
// screen, and last LevelFinished. The main display must still be out, which holds because
// LevelFinished is what returns it.
void GameManager::ProcessScoreMult(float mult) {
    ScoringSystem& scoring = ScoringSystem::Instance();
    // 40 points at 1.5 make 60. A product too large for an int is held at the limit instead of
    // overflowing.
    const int finalScore = SaturatingCast<int>(static_cast<float>(scoring.SessionScore()) * mult);
    Time::SetScale(1);
    // Written back to the session because LevelFinished reads the final score from there.
    scoring.SetSessionScore(finalScore);
    mainGameUI->ProcessFinalScoreMultUX(mult, finalScore, [this, finalScore] {
        Corvane::ShowInterstitial(
            this, [this, finalScore](bool) { ProcessScoreAndReward(finalScore, true, [this] { LevelFinished(); }); });
    });
}

// Won and failed runs both end here and are paid one coin per point. The coins come only when the
// screen's animation is complete, after `oncomplete` has opened the next screen.
void GameManager::ProcessScoreAndReward(int score, bool levelSuccess, Action oncomplete) {
    Time::SetScale(1);
    ScoreCoinsDetails details = DescribeReward(score, levelSuccess);
    TrackAverageCoinCount(score);
    details.onAnimCompleteCB = [this, score, oncomplete = std::move(oncomplete)] {
        oncomplete();
        GiveVirtualCurrency(CurrencyType::Coins, score);
    };
    // This pays only the extra shares, on top of the coins from the callback above, so the two
    // together make the total that the screen promises.
    details.onRVCB = [this, extra = details.RVCoinsGained](bool watched) {
        if (watched) GiveVirtualCurrency(CurrencyType::Coins, extra);
    };
    // After a failure not even a video that loads in the meantime is offered.
    const bool showVideo = levelSuccess && !UnlockablesManager::Instance().CanUnlock();
    ObjectPool::Instance()
        .Take<UIScoreCoins>(GameTags::UI, details.isBossDefeat ? "UI_BossDefeat" : "UI_ScoreCoins")
        .Init(details, showVideo);
}

void GameManager::TrackAverageCoinCount(int score) {
    // With an interval of 5 the levels 1, 6, 11 and so on are reported, for failed runs as well as
    // won ones.
    if (CurrentGame->level % kCoinReportInterval != 1) return;
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.AddNewEvent("CoinAmountValue", std::int64_t{score});
    analytics.SendEvent("CoinAmount");
}

void GameManager::LevelFinished() {
    EnvironmentGenerator::Instance().EndGame(true);
    // A delayed EndFailedRun that fires after this returns at once, so a won level cannot also be
    // lost.
    isGameInProgress = false;
    ReturnMainGameUI();

    const GameDataManager& save = GameDataManager::Instance();
    const int score = ScoringSystem::Instance().SessionScore();
    // The level number and best score are taken before the events and managers below run, so the
    // screen and the listeners get the values of the level just won.
    const LevelFinishDetails details{.levelNo = save.GetPlayerLevel(),
                                     .levelPassed = true,
                                     .currScore = score,
                                     .bestScore = save.GetHighscore(),
                                     .isNewBest = score > save.GetHighscore()};
    ObjectPool::Instance().Take<UILevelComplete>(GameTags::UI, "UI_LevelComplete").Init(details);
    Corvane::OnGameFinished(true, static_cast<float>(score), LevelNumberForPublisher());
    onLevelFinished.Raise(details.levelNo);
    StageManager::Instance().OnLevelComplete();
    if (ABTestManager::Instance().UnlockablePlatforms) UnlockablesManager::Instance().CheckForUnlocks();
    // Ending the session comes last, since it can raise the stored best. Done earlier, it would
    // spoil the comparison behind isNewBest.
    ScoringSystem::Instance().EndSession();
}

void GameManager::LoadNextLevel(bool success) {
    const ICollectible* skin = success ? GetNextProgressionalSkin() : nullptr;
    // After a failure, or once every skin has been earned, there is no progress to show.
    if (!skin) return LoadNextLevelSimple();

    GameDataManager& save = GameDataManager::Instance();
    // A reference into the save data, so the assignment further down changes what is saved.
    float& progress = save.GetPlayerData().CurrSkinProg;
    // Each won level adds a fifth: 0.4 goes to 0.6, and 0.8 reaches 1, which completes the skin.
    const float reached = std::min(progress + kSkinProgressPerLevel, 1.0f);
    const auto onUnlock = [this] { m_KTRWrapper->CollectTheNextSkin(); };
    // A skin that is passed up is shuffled for another before the level loads.
    const auto onMissOut = [this] {
        m_KTRWrapper->ShuffleNextSkin();
        LoadNextLevelSimple();
    };
    ObjectPool::Instance()
        .Take<UISkinUnlockProgress>(GameTags::UI, "UI_SkinUnlockProgress")
        .Init(*skin, progress, reached, onUnlock, onMissOut, [this] { LoadNextLevelSimple(); });
    // A full bar starts again from 0 whether or not the skin is then collected. The screen has
    // been given the old value and the reached one by now, so its display is unaffected.
    progress = reached >= 1 ? 0 : reached;
    save.Save();
}

// The same scene serves each level. Which level it becomes is decided after loading, when
// LoadLevelSpecificParams reads the saved number.
void GameManager::LoadNextLevelSimple() { LevelLoader::Instance().LoadLevel(GameLevels::MainLevel); }

}  // namespace hh
