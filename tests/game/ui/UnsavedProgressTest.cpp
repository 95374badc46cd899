/*
 * Checks that a failing save is announced to the player by one localised toast, that later
 * failures stay silent on screen but are still logged as errors, and that saving works again once
 * the obstacle is gone. The obstacle has to be in place before Boot, because the first save runs
 * during start-up.
 */
#include "engine/storage/Files.h"
#include "engine/ui/Graphic.h"
#include "game/progress/GameDataManager.h"
#include "game/ui/UINotification.h"
#include "support/GameTest.h"

namespace hh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UnsavedProgressTest : public GameTest {
protected:
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const auto* toast : Scenes::FindAll<UIInfoNotification>()) texts.push_back(toast->infoText->text);
        return texts;
    }
};

TEST_F(UnsavedProgressTest, ThePlayerIsToldOnceInTheirLanguageAndEverySaveTriesAgain) {
    // A folder where the save's temporary file goes fails every save, from the first one during start-up.
    const std::filesystem::path blocker = DataFolder() / "XJData.KOB.tmp";
    // The inner folder keeps the blocker from being empty, so a plain remove of the temporary path
    // cannot clear it.
    std::filesystem::create_directories(blocker / "inside");
    hostOptions.locale = "de";
    Boot();
    EXPECT_TRUE(Logged("The player is told"));
    ASSERT_TRUE(RunUntil([] { return !Toasts().empty(); }));
    EXPECT_THAT(Toasts(), ElementsAre("FORTSCHRITT NICHT GESPEICHERT"));
    ASSERT_TRUE(RunUntil([] { return Toasts().empty(); }));

    GameDataManager::Instance().Save();
    Files::AwaitStores();
    Step(30);
    EXPECT_THAT(Toasts(), IsEmpty());
    // Taking the errors here also empties the log, so the last check sees just those of the final
    // save.
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "XJData.KOB"));

    std::filesystem::remove_all(blocker);
    GameDataManager::Instance().Save();
    Files::AwaitStores();
    EXPECT_TRUE(std::filesystem::is_regular_file(DataFolder() / "XJData.KOB"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace hh
