#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "support/GameTest.h"

namespace hh {

/// The real game, without ads, and the means to work its screens as a player does.
class FlowTest : public GameTest {
protected:
    FlowTest() { publisher.adsFill = false; }

    static GameManager& Game() { return GameManager::Instance(); }
    static std::int64_t Coins();
    static std::int64_t Gems();
    /// Of the first active label of that name, or under an object of that name.
    static std::string TextOf(std::string_view name);
    /// Whether a press in the middle of that button would reach it and count.
    static bool CanPress(std::string_view button);

    /// Waits for the button, and fails the test if it never comes.
    void Press(std::string_view button, double patience = 10);
    /// Boots to that level and presses play.
    void StartRun(int level = 1);
    /// The same, but the character stands still, so that only what the test does happens.
    void StartStillRun(int level = 1);

    template <class Screen>
    static Screen& Open(std::string_view name) {
        return ObjectPool::Instance().Take<Screen>(GameTags::UI, name);
    }

    /// For the test's own subscriptions.
    Owner listener;
};

}  // namespace hh
