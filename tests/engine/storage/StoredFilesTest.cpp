/*
 * Puts obstacles where Files expects a plain file or folder, such as links, devices, oversized
 * data and withheld permissions, and checks both what it returns and what it leaves on disk. What
 * cannot be used is moved to the same name with `.corrupt` added, which frees the place for a
 * fresh file. The tests share the paths of the fixture, where `outside` stands for data that a
 * link may point to but that must stay as it was.
 */
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

namespace fs = std::filesystem;
using State = Files::Contents::State;
using testing::HasSubstr;

class StoredFilesTest : public EngineTest {
protected:
    const fs::path file = DataFolder() / "stored";
    const fs::path aside = DataFolder() / "stored.corrupt";
    const fs::path outside = DataFolder().parent_path() / "outside";
};

TEST_F(StoredFilesTest, OnlyARegularFileWithinItsLimitIsReadAndNothingBlocks) {
    const std::pair<const char*, std::function<void()>> cases[]{
        {"a folder", [&] { fs::create_directory(file); }},
        {"a FIFO", [&] { ::mkfifo(file.c_str(), 0644); }},
        {"a device", [&] { fs::create_symlink("/dev/zero", file); }},
        {"over 8 bytes", [&] { Files::Replace(file, "nine bytes"); }},
    };
    // Each pass relies on the one before: LoadStored has moved the obstacle away, so `file` is
    // free again. `aside` is not cleared, so the FIFO has to displace the folder set aside before
    // it. A plain open of a FIFO without a writer would block, and /dev/zero has no end.
    for (const auto& [reason, make] : cases) {
        SCOPED_TRACE(reason);
        make();
        const Files::Contents contents = Files::Load(file, 8);
        EXPECT_EQ(contents.state, State::Damaged);
        EXPECT_THAT(contents.reason, HasSubstr(reason));
        EXPECT_EQ(Files::LoadStored(file, 8, "A test file"), std::nullopt);
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    }
    EXPECT_TRUE(Logged("stored is damaged (over 8 bytes), and has been set aside as stored.corrupt"));

    EXPECT_EQ(Files::Load(file, 8).state, State::Missing);
    fs::create_symlink(DataFolder() / "nowhere", file);
    EXPECT_EQ(Files::Load(file, 8).state, State::Missing);
    fs::remove(file);
    // Exactly eight characters, so a file that just reaches the limit is still read.
    Files::Replace(file, "8 bytes!");
    EXPECT_EQ(Files::LoadStored(file, 8, "A test file"), "8 bytes!");
}

/// Root may read anything, so the reading is done as nobody in a child process when need be.
TEST_F(StoredFilesTest, AFileThatMayNotBeReadIsNeitherSetAsideNorWrittenOver) {
    ASSERT_TRUE(Files::Replace(file, "intact"));
    fs::permissions(file, fs::perms::none);
    // The walk ends when it meets the temp directory, so the data folder has to lie below it.
    for (fs::path folder = DataFolder(); folder != fs::temp_directory_path(); folder = folder.parent_path()) {
        fs::permissions(folder, fs::perms::all);  // so that another user may replace it, were it not held
    }
    const auto readAsSomeoneElse = [&] {
        // The user changes in the child process, so the parent keeps its rights. Exit code 2 tells
        // a failed change of user from a wrong result, which gives 1.
        if (::geteuid() == 0 && ::setresuid(65534, 65534, 65534) != 0) std::_Exit(2);
        const Files::Contents contents = Files::Load(file, 100);
        const bool left = !Files::LoadStored(file, 100, "A test file") && !Files::Replace(file, "defaults");
        std::_Exit(contents.state == State::Unreadable && contents.reason == "Permission denied" && left ? 0 : 1);
    };
    EXPECT_EXIT(readAsSomeoneElse(), testing::ExitedWithCode(0), "");
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(Files::Read(file), "intact");
    EXPECT_FALSE(fs::exists(aside));
}

TEST_F(StoredFilesTest, AnAppendAddsWholeLinesOnlyAndFollowsNoLink) {
    ASSERT_TRUE(Files::Append(file, "first"));
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // `first` and its newline take 6 bytes, so a limit of 10 has room for 4 bytes of the next
    // line. That piece must not stay in the file.
    const rlimit tight{10, limit.rlim_max};
    // By default SIGXFSZ ends the process; when ignored, it lets the write fail with an error
    // instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool appended = Files::Append(file, "too long for the disk");
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(appended);
    EXPECT_EQ(Files::Read(file), "first\n");

    Files::Replace(outside, "someone else's\n");
    fs::rename(file, DataFolder() / "moved");
    fs::create_symlink(outside, file);
    ASSERT_TRUE(Files::Append(file, "second"));
    EXPECT_EQ(Files::Read(outside), "someone else's\n");
    EXPECT_TRUE(fs::is_symlink(aside));
    EXPECT_EQ(Files::Read(file), "second\n");

    fs::remove(file);
    fs::create_directories(file / "inside");
    EXPECT_TRUE(Files::Append(file, "third")) << "set aside over the earlier link";
    EXPECT_TRUE(fs::is_directory(aside / "inside"));
}

TEST_F(StoredFilesTest, WhatStandsInPlaceOfAFolderIsSetAside) {
    fs::create_directory(outside);
    Files::Replace(outside / "kept", "someone else's");
    fs::create_symlink(outside, DataFolder() / "linked");
    EXPECT_TRUE(Files::RepairFolders(DataFolder(), "linked/below"));
    EXPECT_TRUE(fs::is_symlink(DataFolder() / "linked.corrupt"));
    // RepairFolders clears the way but leaves the folder to be created by the Replace that
    // follows.
    EXPECT_FALSE(fs::exists(DataFolder() / "linked"));

    EXPECT_TRUE(Files::Replace(DataFolder() / "linked/below/file", "mine"));
    EXPECT_TRUE(Files::RepairFolders(DataFolder(), "linked/below"));
    EXPECT_EQ(Files::Read(DataFolder() / "linked/below/file"), "mine");
    EXPECT_EQ(Files::Read(outside / "kept"), "someone else's");
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace hh
