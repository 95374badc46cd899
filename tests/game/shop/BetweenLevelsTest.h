#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UIRect.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/KOBVirtualStorage.h"
#include "game/runner/CharacterModel.h"
#include "game/shop/ModelPreview.h"
#include "support/FlowTest.h"

namespace hh {

/// The game between levels, with videos on offer.
class BetweenLevelsTest : public FlowTest {
protected:
    BetweenLevelsTest() { publisher.adsFill = true; }

    static GameDataManager& Save() { return GameDataManager::Instance(); }
    static void SetCoins(std::int64_t amount) { VirtualStorage::SetItemBalance("Coins", amount, true); }
    static void SetGems(std::int64_t amount) { VirtualStorage::SetItemBalance("Gems", amount, true); }
    /// The model of the character that stands in the level, and of the one on the pedestal.
    static std::string Worn() { return Game().LocalPlayer()->GetInChildren<CharacterModel>()->Object().Name(); }
    static std::string Previewed() { return Scenes::Find<ModelPreview>()->Model()->Name(); }

    void Await(std::string_view button) {
        ASSERT_TRUE(RunUntil([button] { return CanPress(button); }, 15)) << button << " never came";
    }
    void WatchVideo() {
        Await("SkipVideo");
        ASSERT_TRUE(RunUntil([] { return !FindActive("SkipVideo"); }));
    }
    void SkipVideo() { Press("SkipVideo"); }
    /// Taps a named part of one element among many.
    void TapIn(const Component& element, std::string_view part) { Tap(*element.Object().FindDescendant(part)); }

    /// Drags sideways from the middle of an element by a share of the screen's width, rests, and lets go.
    void Drag(std::string_view element, float share, int frames, double restSeconds = 0) {
        const Vec2 from = FindActive(element)->Require<UIRect>().ScreenBounds().Center();
        host->Press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            host->MoveTo(from + Vec2(share * static_cast<float>(host->ScreenSize().x * frame / frames), 0));
        }
        RunFor(restSeconds);
        host->Release();
        RunFor(1);
    }
};

}  // namespace hh
