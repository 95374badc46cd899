/*
 * Shows a score line and a coin line, pays the coins after a delay and can then offer a video for
 * more. A click on the offer starts the video, and a watched one counts the coin line up while a
 * routine flies coins to the balance. The steps share the details stored by Present. The payout
 * delay and the count-up are tweens on the panel, while the offer's countdown belongs to the
 * filler, so it can be stopped alone.
 */
#include "game/ui/UICoinsPanel.h"

#include <utility>

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRect.h"
#include "game/ui/PooledElements.h"
#include "game/ui/UICoinDynamic.h"
#include "packages/collectibles/CollectibleViewModel.h"
#include "publisher/Corvane.h"

namespace hh {

namespace {

constexpr float kPayOutDelay = 1.75f;
constexpr float kCountUpSeconds = 1;
constexpr int kFlyingCoins = 30;
constexpr Int2 kCoinScatter{200, 10};
constexpr float kBurstLead = 0.25f;
constexpr float kLongestCoinGap = 0.05f;
constexpr float kLandingSeconds = 1;

}  // namespace

void UICoinsPanel::OnInitialization(FabricRetailer& retailer) {
    m_CollectibleViewModel = WaitViewModel<CollectibleViewModel>(retailer);
}

void UICoinsPanel::OnViewModelAdded(FabricRetailer& /*retailer*/, IViewModel& viewModel) {
    InitViewModel(m_CollectibleViewModel, viewModel);
}

void UICoinsPanel::OnEnable() {
    // A video may finish loading after Present has stored the details. The |= lets that news allow
    // an offer but not withdraw one.
    Corvane::SubscribeOnRewardedVideoLoaded(this, [this](bool available) { _cd.canShowRV |= available; });
}

void UICoinsPanel::OnDisable() {
    // This also drops a payout that is still waiting for its delay.
    Tween::CancelAll(Object());
    Tween::CancelAll(RVFiller->Object());
    Corvane::UnSubscribeOnRewardedVideoLoaded(this);
}

void UICoinsPanel::ResetToDefaults() {
    ReturnPooledElements(Object());
    ScoreText->Object().SetActive(false);
    CoinsText->Object().SetActive(false);
}

void UICoinsPanel::Present(const CoinDetails& cd) {
    _cd = cd;
    m_IsVideoUsed = false;
    ScoreText->text = cd.ScoreText;
    CoinsText->text = cd.CoinsText;
    ScoreText->Object().SetActive(true);
    CoinsText->Object().SetActive(true);
    RVObj->SetActive(false);
}

void UICoinsPanel::Init(const CoinDetails& cd, bool showRV) {
    Present(cd);
    Tween::After(Object(), kPayOutDelay, [this, showRV] {
        PayOut();
        if (showRV) ShowCoinRewardedVideoButton();
    });
}

void UICoinsPanel::PayOut() {
    // The callback is moved out before it runs, so a second call, even one from inside the
    // callback, finds nothing to pay.
    if (const Action pay = std::exchange(_cd.onAnimCompleteCB, {})) pay();
}

void UICoinsPanel::ShowCoinRewardedVideoButton() {
    if (_cd.canShowRV && !m_IsVideoUsed) ShowRewardedVideoOption();
}

void UICoinsPanel::ShowRewardedVideoOption() {
    RVMsg->text = _cd.RVMsg;
    RVObj->SetActive(true);
    RVFiller->fillAmount = 1;
    // A countdown left from an earlier opening would otherwise close this one too soon.
    Tween::CancelAll(RVFiller->Object());
    Tween::Value(RVFiller->Object(), 1, 0, _cd.RVTimer, [this](float left) { RVFiller->fillAmount = left; })
        .SetEase(Ease::OutSine)
        .OnComplete([this] { RVObj->SetActive(false); });
}

void UICoinsPanel::OnRVClick() {
    if (!RVObj->IsActiveSelf()) return;
    // Marked at the click and not at the end, so a video that is broken off uses up the offer too,
    // until Present resets it.
    m_IsVideoUsed = true;
    Tween::CancelAll(RVFiller->Object());
    RVObj->SetActive(false);
    Corvane::ShowRewardedVideo(
        this, [this](bool watched) { OnVideoEnded(watched); }, m_TrackingID);
}

void UICoinsPanel::OnVideoEnded(bool watched) {
    // The callback hears of both outcomes; the count-up and the flying coins follow only a watched
    // video.
    if (_cd.onRVCB) _cd.onRVCB(watched);
    if (!watched) return;
    Tween::Value(Object(), 0, 1, kCountUpSeconds, [this](float progress) {
        // Going from 100 to 300 coins, the text reads +200 at progress 0.5.
        const double coins = std::lerp(_cd.totalCoinsGained, _cd.afterRVCoinsGained, progress);
        CoinsText->text = fmt::format("+{}", SaturatingCast<int>(coins));
    });
    StartRoutine(ProcessCoinsCollect(0, [this] { OnRVComplete(); }));
}

Routine UICoinsPanel::ProcessCoinsCollect(float initDelay, Action onComplete) {
    co_await Wait::Seconds(initDelay);
    CoinsBurstFX->Play();
    co_await Wait::Seconds(kBurstLead);

    // Both ends are measured once before the loop, so all the coins share one target and scatter
    // only at the start.
    const Vec2 start = Object().Require<UIRect>().PositionOf(CoinsText->Object());
    const Vec2 end = Object().Require<UIRect>().PositionOf(*VCUI);
    Random& random = Random::Shared();
    for (int i = 0; i < kFlyingCoins; ++i) {
        const Vec2 scatter{random.Range(-kCoinScatter.x, kCoinScatter.x),
                           random.Range(-kCoinScatter.y, kCoinScatter.y)};
        UICoinDynamic& coin = UICoinDynamic::Spawn(Object(), start + scatter);
        coin.Object().SetLocalScale(Vec3(random.RangeF(1, 1.25f)));
        coin.AnimTo(end.x, end.y);
        const float gap = random.RangeF(0, kLongestCoinGap);
        // The gaps average 0.025 seconds, so the 30 coins need roughly 0.75 seconds to set off.
        co_await Wait::Seconds(gap);
    }
    // Longer than a coin's longest flight of 0.55 seconds, so the last coin has landed before
    // onComplete runs.
    co_await Wait::Seconds(kLandingSeconds);
    if (onComplete) onComplete();
}

}  // namespace hh
