#pragma once

#include "publisher/Corvane.h"
#include "support/EngineTest.h"

namespace hh {

/// The real game with its real content. Nothing runs until the test calls `Launch` or `Boot`.
class GameTest : public EngineTest {
protected:
    void SetUp() override {}

    /// Starts the game, again if it was running, and leaves it before its first frame.
    void Launch();
    /// Launches and runs until the main scene is there and the loading screen has gone.
    void Boot();
    /// Boots again from the data folder as it stands now, as if the program had been killed: nothing that quitting
    /// would write reaches the disk.
    void KillAndBoot();
    /// Loads the main scene afresh at that level.
    void GoToLevel(int level);

    /// Runs until a load of the main scene is over. Throws if it never is.
    void AwaitMainScene();

    /// Read by `Launch`.
    PublisherOptions publisher;
    /// Store an answer to the consent dialog beforehand, so that it stays away.
    bool answerConsent = true;
};

}  // namespace hh
