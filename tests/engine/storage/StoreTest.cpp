#include <fstream>
#include <sstream>

#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The files that the game stores, written by a thread of their own. What is on the disk is read directly here, without
/// waiting for that thread, unless a test waits itself.
class StoreThreadTest : public EngineTest {
protected:
    static std::string OnDisk(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    /// Enough files, each large enough, that the thread is still busy when the test goes on.
    std::vector<fs::path> StoreMany(std::string_view contents) const {
        std::vector<fs::path> paths;
        for (int i = 0; i < 24; ++i) {
            paths.push_back(DataFolder() / fmt::format("Folder{}/File{}", i % 3, i));
            Files::Store(paths.back(), fmt::format("{}{}", contents, std::string(200000, '.')));
        }
        return paths;
    }

    void ExpectAllHold(const std::vector<fs::path>& paths, std::string_view contents) {
        for (const fs::path& path : paths) {
            EXPECT_EQ(OnDisk(path).substr(0, contents.size()), contents) << path;
            EXPECT_FALSE(fs::exists(path.string() + ".tmp")) << path;
        }
    }
};

TEST_F(StoreThreadTest, NewerContentsForAFileAreNeverWrittenOverByOlderOnes) {
    const fs::path file = DataFolder() / "Save";
    const fs::path other = DataFolder() / "Wallet";
    int lastSeen = -1;
    for (int version = 0; version < 400; ++version) {
        Files::Store(file, std::to_string(version) + std::string(version % 7 * 3000, ' '));
        if (version % 3 == 0) Files::Store(other, std::to_string(version));
        // The file is always one whole version, and never an older one than was seen before.
        const std::string seen = OnDisk(file);
        if (seen.empty()) continue;
        const int number = std::stoi(seen);
        EXPECT_EQ(seen.size(), std::to_string(number).size() + static_cast<std::size_t>(number % 7 * 3000));
        EXPECT_GE(number, lastSeen);
        lastSeen = number;
    }
    // A reader in the game sees the latest contents handed over, as if they had been written at once.
    EXPECT_EQ(std::stoi(Files::Read(file).value()), 399);
    Files::AwaitStores();
    EXPECT_EQ(OnDisk(other), "399");

    // So does a direct replacement, which comes after whatever was handed over before it.
    Files::Store(file, "handed over");
    EXPECT_TRUE(Files::Replace(file, "replaced"));
    Files::AwaitStores();
    EXPECT_EQ(OnDisk(file), "replaced");
}

TEST_F(StoreThreadTest, PausingOrQuittingWaitsForEveryWriteStillPending) {
    const auto paths = StoreMany("latest before the pause");
    host->Send({HostEvent::Kind::Pause});
    Step();
    ExpectAllHold(paths, "latest before the pause");

    host->Send({HostEvent::Kind::Resume});
    Step();
    StoreMany("latest before quitting");
    QuitApplication();
    ExpectAllHold(paths, "latest before quitting");
}

TEST_F(StoreThreadTest, AFailedWriteIsReportedOnceAndKeptUntilItCanBeWritten) {
    const fs::path file = DataFolder() / "Save";
    fs::create_directories(DataFolder() / "Save.tmp/inside");
    const Owner listener;
    int reports = 0;
    Files::progressUnsaved.Subscribe(&listener, [&] { ++reports; });

    Files::Store(file, "kept");
    Files::AwaitStores();
    EXPECT_EQ(reports, 0) << "heard of on the main thread, at the end of a frame";
    Step(2);
    EXPECT_EQ(reports, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file.string())));
    EXPECT_FALSE(fs::exists(file));

    // Every write tries the kept one again, and the next to succeed leaves no failure to report.
    Files::Store(DataFolder() / "Settings", "another file");
    Files::AwaitStores();
    EXPECT_FALSE(TakeErrors().empty());
    fs::remove_all(DataFolder() / "Save.tmp");
    Step();
    reports = 0;
    Files::Store(DataFolder() / "Settings", "a later change");
    Files::AwaitStores();
    Step();
    EXPECT_EQ(OnDisk(file), "kept");
    EXPECT_EQ(reports, 0);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace hh
