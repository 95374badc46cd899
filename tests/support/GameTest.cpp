#include "support/GameTest.h"

#include "content/Content.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "game/flow/LevelLoader.h"
#include "game/progress/StageManager.h"
#include "publisher/sdk/Privacy.h"

namespace hh {

void GameTest::Launch() {
    StartApplication();
    if (answerConsent && !sdk::Privacy::Answer()) sdk::Privacy::StoreAnswer(true);
    Settings::SetInt("TutorialShown", 1);  // it would cover the first failed run's screens
    content::StartGame(publisher);
}

void GameTest::Boot() {
    Launch();
    AwaitMainScene();
}

void GameTest::KillAndBoot() {
    // The kill comes after the writer has caught up, which takes it a few milliseconds, but before anything that
    // quitting would write.
    Files::AwaitStores();
    const std::filesystem::path survivor = DataFolder().string() + ".killed";
    std::filesystem::copy(DataFolder(), survivor, std::filesystem::copy_options::recursive);
    QuitApplication();
    std::filesystem::remove_all(DataFolder());
    std::filesystem::rename(survivor, DataFolder());
    Boot();
}

void GameTest::GoToLevel(int level) {
    StageManager::Instance().OnCheatLevelChange(level);
    LevelLoader::Instance().LoadLevel(GameLevels::MainLevel);
    AwaitMainScene();
}

void GameTest::AwaitMainScene() {
    const bool arrived = RunUntil([] {
        return Scenes::ActiveName() == SceneName(GameLevels::MainLevel) && !LevelLoader::Instance().IsLoading() &&
               !FindActive("UI_LoadingCanvas");
    });
    if (!arrived) throw std::runtime_error("The main scene did not arrive");
}

}  // namespace hh
