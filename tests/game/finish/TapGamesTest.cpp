/*
 * Plays the three tap games of the finish through their buttons and checks rating, gauge and time
 * scale. Taps are placed by watching the ring on screen or by waiting a fixed time, and the
 * results are read from the game's own widgets and from the game manager. The runs stand still, so
 * the track does not interfere.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"
#include "game/finish/UITapTapSlider.h"
#include "game/finish/UITimingMeter.h"
#include "game/finish/UITimingTap.h"
#include "game/progress/GameStatistics.h"
#include "game/runner/PlayerController.h"
#include "game/track/FinishBlock.h"
#include "support/FlowTest.h"

namespace hh {
namespace {

class TapGamesTest : public FlowTest {
protected:
    /// Waits for the ring to start afresh and shrink that far.
    void TapRingAt(const UITimingTap& game, float fill) {
        // The ring shrinks from a width of 520, so a fill of 0.8 means 520 * 0.2 = 104.
        const auto ringFill = [&game] { return 1 - game.m_OuterCircle->Object().Require<UIRect>().sizeDelta.x / 520; };
        // Waiting for a nearly full ring first keeps the tap from landing in the tail of the step
        // before.
        ASSERT_TRUE(RunUntil([&] { return ringFill() < 0.1f; }));
        ASSERT_TRUE(RunUntil([&] { return ringFill() >= fill; }));
        Tap(*FindActive("TapButton"));
    }
};

TEST(TapMeterRating, FollowsTheGauge) {
    // The values sit on or next to the limits: 0.79 is still great, while 0.8 already counts as
    // awesome.
    const std::pair<float, std::string_view> cases[] = {{0.25f, ""},       {0.5f, "nice"},      {0.79f, "great"},
                                                        {0.8f, "awesome"}, {0.9f, "fantastic"}, {0.975f, "perfect"}};
    for (const auto& [fill, key] : cases) EXPECT_EQ(UITapTapSlider::RatingKey(fill), key) << fill;
}

TEST_F(TapGamesTest, TheTapMeterFollowsTapsAndFreezesAtTheLine) {
    StartStillRun();
    auto& meter = Open<UITapTapSlider>("UI_TapTapSlider");
    meter.Init();
    for (int tap = 1; tap <= 4; ++tap) {
        Press("TapButton");
        // The hint to tap stays through three taps and goes with the fourth.
        EXPECT_EQ(meter.TapHelper->IsActiveSelf(), tap < 4);
    }
    EXPECT_NEAR(meter.FillImg->fillAmount, 0.66f, 1e-5);
    // Green falls as the gauge rises: 1 - 0.66 = 0.34.
    EXPECT_NEAR(meter.FillImg->color.g, 0.34f, 1e-5);

    FinishBlock::onFinishLineCrossed.Raise();
    EXPECT_EQ(TextOf("Rating"), "GREAT!");
    EXPECT_TRUE(RunUntil([] { return !FindActive("UI_TapTapSlider"); }));
}

TEST_F(TapGamesTest, TheTimingCircleAveragesThreeSteps) {
    StartStillRun();
    auto& game = Open<UITimingTap>("UI_TimingTap");
    game.Init();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.35f);
    TapRingAt(game, 0.8f);
    EXPECT_EQ(TextOf("Rating"), "GREAT!");
    EXPECT_EQ(game.GetFillInnerCircle()->Amount(), Vec2(0.75f, 1));
    TapRingAt(game, 0.6f);
    EXPECT_EQ(TextOf("Rating"), "NICE");
    // No tap is made in the third step, which runs out during this time. An average of 0.6 over
    // three steps is a sum of 1.8. The tolerance is there because a tap lands on the first frame
    // past its target.
    RunFor(2);
    EXPECT_NEAR(Game().GetCurrEndGameAmt(), 0.6f, 0.015);
    EXPECT_FLOAT_EQ(game.m_TotalPowerBar->fillAmount, Game().GetCurrEndGameAmt());
    EXPECT_EQ(Time::Scale(), 1);

    game.Init();
    // Three taps at 0.8 fill the gauge completely, so a ring need not be closed to count in full.
    // The same tap that rated GREAT in the first step ends on PERFECT in the last.
    for (int step = 0; step < 3; ++step) TapRingAt(game, 0.8f);
    EXPECT_EQ(TextOf("Rating"), "PERFECT!");
    EXPECT_EQ(Game().GetCurrEndGameAmt(), 1);
    PlayerController::onStackKicked.Raise(0);
    RunFor(0.4);
    EXPECT_FALSE(FindActive("UI_TimingTap"));
}

TEST_F(TapGamesTest, TheSliderMeterHelpsNewAndLucklessPlayers) {
    StartStillRun();
    const struct {
        int plays;
        int lastPerfect;
        float stop;
    } cases[] = {{1, 0, -40}, {2, 2, 0}, {9, 6, 0}, {9, 7, -145}};
    // The press comes at the same moment in each case, so the different stops are due to the
    // statistics alone. With 9 plays and the last perfect at 6, three runs back, the slider stops
    // dead centre. With the last perfect at 7, two runs back, it stops at -145.
    for (const auto& c : cases) {
        GameStatistics::Instance().SetStatValue(GameStatistics::PLAY_COUNT, c.plays);
        GameStatistics::Instance().SetStatValue(GameStatistics::LAST_PERFECT, c.lastPerfect);
        auto& meter = Open<UITimingMeter>("UI_TimingMeter");
        RunFor(1.05);
        Press("TapButton");
        RunFor(0.3);
        EXPECT_NEAR(meter.slider->LocalPosition().x, c.stop, 2) << c.plays << " " << c.lastPerfect;
        // The meter goes back to the pool before the next case opens one under the new statistics.
        ObjectPool::Instance().ReturnItemToPool(&meter.Object());
        RunFor(0.3);
    }
}

}  // namespace
}  // namespace hh
