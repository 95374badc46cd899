/*
 * Checks that settings outlive a restart, simulated by starting the application again, and that
 * something unreadable in place of their file is moved to a ".corrupt" name and not lost.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

using SettingsTest = EngineTest;

TEST_F(SettingsTest, ValuesKeepTheirTypesAcrossARestart) {
    Settings::SetInt("count", -3);
    Settings::SetFloat("volume", 2);
    Settings::SetString("name", "Zoë");
    Settings::SetInt("gone", 1);
    Settings::Remove("gone");

    StartApplication();

    EXPECT_EQ(Settings::GetInt("count"), -3);
    EXPECT_EQ(Settings::GetFloat("volume"), 2);
    // A whole number set as a float stays a float, so asking for an int yields the fallback.
    EXPECT_EQ(Settings::GetInt("volume", 9), 9);
    EXPECT_EQ(Settings::GetString("name"), "Zoë");
    EXPECT_FALSE(Settings::Has("gone"));
}

TEST_F(SettingsTest, ADamagedFileIsKeptAside) {
    QuitApplication();
    // The closing brace is missing. The application is down meanwhile, so the next start is what
    // meets the damage.
    Files::Replace(DataFolder() / "Settings.json", R"({"count": 3)");

    StartApplication();

    EXPECT_EQ(Settings::GetInt("count"), 0);
    EXPECT_EQ(Files::Read(DataFolder() / "Settings.json.corrupt"), R"({"count": 3)");
}

TEST_F(SettingsTest, AFolderInPlaceOfTheFileIsSetAsideAndTheNextWriteLands) {
    QuitApplication();
    std::filesystem::create_directories(DataFolder() / "Settings.json/inside");

    StartApplication();
    Settings::SetInt("count", 4);
    Settings::Flush();

    EXPECT_TRUE(std::filesystem::is_directory(DataFolder() / "Settings.json.corrupt/inside"));
    // Only a second start shows that the value reached the disk.
    StartApplication();
    EXPECT_EQ(Settings::GetInt("count"), 4);
}

}  // namespace
}  // namespace hh
