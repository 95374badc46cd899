/*
 * Fixture that runs the progress managers against a real data folder. A test places assets and
 * files first, calls Start or StartFrom, changes state through the accessors, and compares it with
 * what Stored decodes from disk.
 */
#pragma once

#include "engine/storage/Files.h"
#include "game/base/ABTestManager.h"
#include "game/progress/CharacterDataManager.h"
#include "game/progress/GameDataManager.h"
#include "game/progress/GameStatistics.h"
#include "game/progress/IncrementalManager.h"
#include "game/progress/KOB_AchievementsManager.h"
#include "game/progress/StageManager.h"
#include "game/progress/Store.h"
#include "support/EngineTest.h"

namespace hh {

/// The managers that keep the player's progress, without the rest of the game. Nothing runs until `Start`.
class ProgressTest : public EngineTest {
protected:
    void SetUp() override {}

    /// Again, on the same data folder, if they were running.
    void Start() {
        StartApplication();
        InitInOrder<ABTestManager, CharacterDataManager, GameDataManager, GameStatistics, KOB_AchievementsManager,
                    Store, StageManager, IncrementalManager>();
    }

    // The running application quits before the file is replaced, so that Start reads this data and
    // not a later save of the old run. The wallet file is left as it was.
    void StartFrom(const SaveData& data) {
        QuitApplication();
        Files::Replace(SaveFile(), data.Encode());
        Start();
    }

    std::filesystem::path SaveFile() const { return DataFolder() / "XJData.KOB"; }
    std::filesystem::path WalletFile() const { return DataFolder() / "CKData.KOB"; }
    // Reads the file afresh on each call; value() throws if there is nothing to read.
    SaveData Stored() const { return SaveData::Decode(Files::Read(SaveFile()).value()); }
    static std::string FixtureBytes(std::string_view name) { return Files::Read(Fixture(name)).value(); }

    static GameDataManager& Saves() { return GameDataManager::Instance(); }
    static GameStatistics& Stats() { return GameStatistics::Instance(); }
    static CharacterDataManager& Catalogue() { return CharacterDataManager::Instance(); }
    static std::int64_t Coins() { return VirtualStorage::GetItemBalance("Coins"); }

private:
    template <class... Managers>
    static void InitInOrder() {
        (Managers::Instance().Init([] {}), ...);
    }
};

}  // namespace hh
