/*
 * Checks the save and wallet files from bytes to running game: decoding, encoding, repair of bad
 * values, and the moments at which a save is written. Most tests put a file in place, call Start,
 * and compare the managers with the file that Stored reads back. The damage and round-trip tests
 * call the decoders directly, without any manager. The restart test boots the full game twice on
 * the same folder.
 */
#include "engine/storage/Nrbf.h"
#include "game/progress/ProgressTest.h"
#include "support/GameTest.h"

namespace hh {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using SaveFileTest = ProgressTest;

TEST_F(SaveFileTest, FirstStartWritesTheDefaults) {
    Start();

    const SaveData stored = Stored();
    EXPECT_EQ(stored.playerData->Level, 1);
    EXPECT_EQ(stored.playerCharacterData->CurrSelected, "Character_1");
    EXPECT_EQ(stored.playerPlatformData->CurrSelected, "Platform_1");
    EXPECT_TRUE(stored.playerCharacterData->UnlockDict.at("Character_1"));
    EXPECT_FALSE(stored.playerCharacterData->UnlockDict.at("Character_2"));
    // Equal sizes mean that the first start gives the catalogue's items a status entry up front,
    // not just those that have changed.
    EXPECT_EQ(stored.gameItemsNewStatusMap.size(), Catalogue().GetAllItemIDS().size());
    EXPECT_FALSE(stored.gameUpgradesData->HasOfflineStamp());
}

TEST_F(SaveFileTest, LoadsAnotherImplementationsFile) {
    Files::Replace(SaveFile(), FixtureBytes("XJData.KOB"));
    Start();

    EXPECT_EQ(Saves().GetHighscore(), 1840);
    const PlayerData& player = Saves().GetPlayerData();
    EXPECT_EQ(std::tuple(player.Level, player.SubLevel, player.StageLevel, player.GroupID, player.PoolIndex,
                         player.CurrSkinProg),
              std::tuple(12, 2, 3, -77, 0, 0.4f));
    const PickupWordsData& word = Saves().GetPickupWordsData();
    EXPECT_EQ(std::tuple(word.currentWordIndex, word.lastPickedLetterIndex, word.lastCompletedWordIndex),
              std::tuple(0, 2, -1));
    const GameUpgradesData& upgrades = Saves().GetGameUpgradesData();
    EXPECT_EQ(std::tuple(upgrades.KickForceLevel, upgrades.MaxScoreLevel, upgrades.OfflineEarningsLevel,
                         upgrades.SpeedLevel()),
              std::tuple(4, 3, 2, 1));
    EXPECT_EQ(upgrades.LastOfflineStamp,
              DateTime::FromWallTime(std::chrono::sys_days(2026y / 3 / 14) + 15h + 9min + 26s));

    EXPECT_EQ(Stats().GetStatValue("STAT_HIGHSCORE"), 1840);
    EXPECT_EQ(Stats().GetStatValue("STAT_PLAY_COUNT"), 31);
    // Start drops keys that are not known to the game; the same holds for the retired character
    // below.
    EXPECT_FALSE(Saves().GetGameStats().contains("STAT_RETIRED"));

    EXPECT_EQ(Saves().GetCurrentSelectedCharacter(), "Character_2");
    EXPECT_EQ(Saves().GetCurrentSelectedPlatform(), "Platform_1");
    EXPECT_TRUE(Catalogue().IsItemUnlocked("Character_2"));
    EXPECT_EQ(Catalogue().GetUnlockedCharactersCount(), 2);
    EXPECT_EQ(Catalogue().GetUnlockedPlatformCount(), 1);
    EXPECT_FALSE(Saves().GetPlayerCharacterData().UnlockDict.contains("Character_Retired"));
    EXPECT_EQ(Saves().GetGameItemStatus("Character_1"), NewItemStatus::Checked);
    EXPECT_EQ(Saves().GetGameItemStatus("Character_2"), NewItemStatus::New);
    EXPECT_EQ(Saves().GetGameItemStatus("Platform_2"), NewItemStatus::Locked);
}

TEST_F(SaveFileTest, EncodesBothFilesExactlyAsAnotherImplementationDoes) {
    const std::string save = FixtureBytes("XJData.KOB");
    const std::string wallet = FixtureBytes("CKData.KOB");
    // Comparing inside EXPECT_TRUE keeps a failure from printing whole binary files, as EXPECT_EQ
    // would.
    EXPECT_TRUE(SaveData::Decode(save).Encode() == save);
    EXPECT_TRUE(VirtualStorageData::Decode(wallet).Encode() == wallet);
}

// Members are matched by name, so their order and the library name Other do not matter. Nickname
// and Extra are ignored, and the null GameStats and the absent character data fall back to
// defaults. SubLevel is absent as well, so the 3 has to be worked out from level 8.
TEST_F(SaveFileTest, AcceptsAnyLibraryAndMissingExtraOrReorderedMembers) {
    const auto player = Nrbf::MakeClass({"PlayerData", "Other"}, {"Nickname", "Level"});
    const auto root = Nrbf::MakeClass({"SaveData", "Other"}, {"playerData", "GameStats", "Extra", "Highscore"});
    Files::Replace(SaveFile(),
                   Nrbf::Write(Nrbf::MakeObject(root, {Nrbf::MakeObject(player, {"Kim", 8}), Nrbf::Value(), 1.5, 77})));
    Start();
    StageManager::Instance().Initialize();

    EXPECT_EQ(Saves().GetHighscore(), 77);
    EXPECT_EQ(Saves().GetPlayerLevel(), 8);
    EXPECT_EQ(StageManager::Instance().CurrentSubLevel(), 3);
    EXPECT_EQ(Saves().GetCurrentSelectedCharacter(), "Character_1");
}

// Start-up sets a damaged file aside only for an error of the format; anything else thrown would end the game instead.
TEST_F(SaveFileTest, DamageToEitherFileIsOnlyEverAnErrorOfTheFormat) {
    const std::pair<const char*, void (*)(std::string_view)> files[]{
        {"XJData.KOB", [](std::string_view bytes) { SaveData::Decode(bytes); }},
        {"CKData.KOB", [](std::string_view bytes) { VirtualStorageData::Decode(bytes); }}};
    for (const auto& [name, decode] : files) {
        const std::string whole = FixtureBytes(name);
        for (std::size_t at = 0; at < whole.size(); ++at) {
            std::string flipped = whole;
            // The operators bind as flipped[at] ^ (1 << (at % 8)), so one bit changes per byte and
            // its position moves along: byte 10 has bit 2 flipped, a mask of 4. Together with the
            // prefix of length at, this covers cuts from zero bytes up to one short of the whole
            // file.
            flipped[at] = static_cast<char>(flipped[at] ^ 1 << at % 8);
            for (const std::string& damaged : {whole.substr(0, at), flipped}) {
                try {
                    decode(damaged);
                } catch (const Nrbf::Error&) {
                    // Any other exception fails the test.
                }
            }
        }
    }
}

TEST_F(SaveFileTest, AnUnreadableFileIsSetAsideAndReplacedByDefaults) {
    const auto root = Nrbf::MakeClass(Nrbf::GameType("SaveData"), {"Highscore", "playerData"});
    // Four kinds of unreadable file: one cut short, one well formed but with the wallet's data, an
    // empty one, and one whose playerData is a string where a record belongs. The last has a
    // readable Highscore of 900, yet 0 is expected below, so nothing is taken over from a file
    // that fails part way.
    for (const std::string& bytes : {FixtureBytes("XJData.KOB").substr(0, 3000), FixtureBytes("CKData.KOB"),
                                     std::string(), Nrbf::Write(Nrbf::MakeObject(root, {900, "not a record"}))}) {
        QuitApplication();
        Files::Replace(SaveFile(), bytes);
        Start();

        // The copy has to hold the original bytes unchanged, and it replaces the copy left by the
        // previous round.
        EXPECT_TRUE(Files::Read(SaveFile().string() + ".corrupt") == bytes);
        EXPECT_EQ(Saves().GetHighscore(), 0);
        EXPECT_EQ(Stored().playerData->Level, 1);
    }
    EXPECT_TRUE(Logged("Error loading save file! Overwriting new one..."));
}

TEST_F(SaveFileTest, StoredValuesAreBroughtIntoRange) {
    // The values lie outside their ranges on purpose: negative counts and indices, a level of 0
    // where 1 is the lowest, one far above kMaxLevel, and a NaN, which ordinary comparisons with
    // bounds would let through because they are false for it.
    SaveData data{.GameStats = {{"STAT_PLAY_COUNT", {.statCount = -1}}},
                  .pickupWordsData = PickupWordsData{-3, 99, 7},
                  .gameUpgradesData = GameUpgradesData(),
                  .playerData = PlayerData{.Level = -4, .SubLevel = -2, .CurrSkinProg = std::nanf("")}};
    data.gameUpgradesData->KickForceLevel = 0;
    data.gameUpgradesData->MaxScoreLevel = std::numeric_limits<int>::max();
    StartFrom(data);
    StageManager::Instance().Initialize();

    EXPECT_EQ(Saves().GetPlayerLevel(), 1);
    EXPECT_EQ(StageManager::Instance().CurrentSubLevel(), 1);
    EXPECT_EQ(Saves().GetPlayerData().CurrSkinProg, 0);
    EXPECT_EQ(Saves().GetGameUpgradesData().KickForceLevel, 1);
    EXPECT_EQ(Saves().GetGameUpgradesData().MaxScoreLevel, GameUpgradesData::kMaxLevel);
    EXPECT_EQ(Stats().GetStatValue(GameStatistics::PLAY_COUNT), 0);
    const PickupWordsData& word = Saves().GetPickupWordsData();
    // The letter index 99 comes down to 3, one short of the 4 that may stay once word 0 is
    // recorded as completed.
    EXPECT_EQ(std::tuple(word.currentWordIndex, word.lastPickedLetterIndex, word.lastCompletedWordIndex),
              std::tuple(0, 3, -1));

    StartFrom({.pickupWordsData = PickupWordsData{0, 4, 0}});
    EXPECT_EQ(Saves().GetPickupWordsData().lastPickedLetterIndex, 4) << "a complete word stays complete";
}

TEST_F(SaveFileTest, ProgressOutlivesAFailedWriteAndAVanishedFile) {
    Start();
    Files::AwaitStores();
    // Saving goes through a file of this name, so a directory in its place makes the write fail
    // while the save file itself stays intact.
    const fs::path obstruction = SaveFile().string() + ".tmp";
    fs::create_directory(obstruction);
    Saves().SetHighscore(300);
    // Stores finish in the background; without waiting, the error might not have been logged when
    // it is counted.
    Files::AwaitStores();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Stored().Highscore, 0);

    fs::remove(obstruction);
    fs::remove(SaveFile());
    // A save writes the whole state and not just the change, so the high score from the failed
    // write reaches the new file along with the character.
    Saves().SetCharacterBought("Character_3");
    EXPECT_EQ(Stored().Highscore, 300);
    EXPECT_TRUE(Stored().playerCharacterData->UnlockDict.at("Character_3"));
}

TEST_F(SaveFileTest, NothingIsWrittenBeforeTheFileHasBeenRead) {
    Files::Replace(SaveFile(), FixtureBytes("XJData.KOB"));
    StartApplication();
    // The managers have not been initialised, so this must do nothing; writing now would replace
    // the stored 1840 with defaults.
    Saves().Save();
    EXPECT_EQ(Stored().Highscore, 1840);
}

TEST_F(SaveFileTest, SavesOnlyForAChangeAndADelayedSaveGivesWayToAnEarlierOne) {
    Start();
    Saves().SetHighscore(10);
    const Owner listener;
    int saves = 0;
    GameDataManager::gameSaved.Subscribe(&listener, [&] { ++saves; });

    // None of these three changes anything: the score is already 10, Platform_2 is not a
    // character, and Nothing is not a known platform.
    Saves().SetHighscore(10);
    Saves().SetCharacterBought("Platform_2");
    Saves().SetCurrentSelectedPlatform("Nothing");
    EXPECT_EQ(saves, 0);

    Saves().AutoSaveIn(1);
    Saves().AutoSaveIn(1);
    RunFor(1.5);
    EXPECT_EQ(saves, 1);

    // The immediate save cancels the pending one, so running past the delay brings the count to 2
    // and not 3.
    Saves().AutoSaveIn(1);
    Saves().Save();
    RunFor(1.5);
    EXPECT_EQ(saves, 2);
}

using RestartTest = GameTest;

TEST_F(RestartTest, ASecondStartFindsTheFirstOnesFiles) {
    Boot();
    StageManager::Instance().OnLevelComplete();
    VirtualStorage::GiveItem("Gems", 12);
    GameStatistics::Instance().IncreaseStat(GameStatistics::PLAY_COUNT, 3);
    IncrementalManager::Instance().UpgradeFor(UpgradeType::Speed, true);
    CharacterDataManager::Instance().SetItemUnlocked("Platform_4");

    // Nothing is saved explicitly before this, so the changes above have to reach the disk by
    // themselves, either as they are made or when the first run ends.
    Boot();

    EXPECT_EQ(GameDataManager::Instance().GetPlayerLevel(), 2);
    EXPECT_EQ(VirtualStorage::GetItemBalance("Gems"), 12);
    EXPECT_EQ(GameStatistics::Instance().GetStatValue(GameStatistics::PLAY_COUNT), 3);
    EXPECT_EQ(IncrementalManager::Instance().GetCurrUpgradeLevelFor(UpgradeType::Speed), 2);
    EXPECT_TRUE(CharacterDataManager::Instance().IsItemUnlocked("Platform_4"));
}

}  // namespace
}  // namespace hh
