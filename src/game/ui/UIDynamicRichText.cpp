/*
 * Sets up pooled pop-up texts and, when asked, floats them upwards while they fade. Initialize
 * records the starting point and raises `isRunning`; OnUpdate then moves and fades the text each
 * frame until Reset hands it back. The glow flicker is a separate routine on real time.
 */
#include "game/ui/UIDynamicRichText.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/base/ObjectPool.h"

namespace hh {

namespace {

constexpr float kRiseSpeed = 200;
constexpr float kFadeSpeed = 1.5f;
constexpr int kFlickerCount = 6;
constexpr float kFlickerSeconds = 0.15f;

void SetLabel(Text& label, const std::string& text, int fontSize) {
    label.text = text;
    label.format.fontSize = static_cast<float>(fontSize);
}

}  // namespace

void UIDynamicRichText::Initialize(const std::string& mainText, const std::string& secText, int fontSize,
                                   int secFontSize) {
    defPos = Object().Require<UIRect>().AnchoredPosition();
    SetLabel(*MainText, mainText, fontSize);
    if (SecText) SetLabel(*SecText, secText, secFontSize);
    if (AnimateGlow) StartRoutine(FlickerGlow());
    if (fadeOutUpAndReturn) {
        yDelta = 0;
        // A pooled text comes back with the alpha its last fade left, which is 0 after a full one.
        Object().Require<CanvasGroup>().alpha = 1;
        isRunning = true;
    }
}

void UIDynamicRichText::Reset() {
    isRunning = false;
    ObjectPool::Instance().ReturnItemToPool(&Object());
}

void UIDynamicRichText::OnUpdate() {
    if (!isRunning) return;
    yDelta += kRiseSpeed * Time::Delta();
    Object().Require<UIRect>().SetAnchoredPosition({defPos.x, defPos.y + yDelta});
    float& alpha = Object().Require<CanvasGroup>().alpha;
    // Clamping makes the fade end on exactly 0, which the test below relies on. From 1 at 1.5 a
    // second that takes about 0.67 seconds, in which the text rises about 133 units.
    alpha = std::max(alpha - kFadeSpeed * Time::Delta(), 0.0f);
    if (alpha == 0) Reset();
}

Routine UIDynamicRichText::FlickerGlow() {
    for (int i = 0; i < kFlickerCount; ++i) {
        MainText->style.glow = 0;
        co_await Wait::RealSeconds(kFlickerSeconds);
        // Each flicker ends on the default glow, so the routine leaves it lit after 6 times 0.3,
        // or 1.8, seconds.
        MainText->style.glow = defGlowPower;
        co_await Wait::RealSeconds(kFlickerSeconds);
    }
}

void UIDynamicText::Initialize(const std::string& msg, int fontSize) { SetLabel(*TextField, msg, fontSize); }

}  // namespace hh
