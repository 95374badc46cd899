/*
 * Makes single steps of Files::Replace fail through the operating system, then checks that the old
 * contents survive, that the failure is reported, and that the next attempt succeeds. New contents
 * go to a neighbouring ".tmp" file that is then renamed over the target, so the tests block, cut
 * short or redirect one of the two paths. File size limits and signal handlers belong to the whole
 * process and are restored when their guard goes.
 */
#include <csignal>

#include <sys/resource.h>

#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace hh {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// No file may grow beyond a few bytes meanwhile. With the signal ignored a longer write fails; otherwise it kills.
class FullDisk {
public:
    explicit FullDisk(sighandler_t onSignal) : m_Handler(std::signal(SIGXFSZ, onSignal)) {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        // Only the soft limit drops. The hard one stays, since an ordinary process could not raise
        // it again.
        const rlimit tight{5, m_Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        // The limit is lifted before the handler returns, so no write can meet the tight limit
        // with the earlier handler in place.
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    sighandler_t m_Handler;
    rlimit m_Limit{};
};

/// Each test has the system itself fail one step of the write.
class FilesReplaceTest : public EngineTest {
protected:
    void SetUp() override { ASSERT_TRUE(Files::Replace(file, "old contents")); }

    bool Replace() const { return Files::Replace(file, "the new contents"); }

    // Whatever the failed attempt left under the temporary name must not hinder the next one, nor
    // remain after it.
    void ExpectOldFileThenRecovery() {
        EXPECT_EQ(Files::Read(file), "old contents");
        EXPECT_TRUE(Replace());
        EXPECT_EQ(Files::Read(file), "the new contents");
        EXPECT_FALSE(fs::exists(temporary));
    }

    void ExpectFailure(bool replaced) {
        EXPECT_FALSE(replaced);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file.string())));
    }

    const fs::path file = DataFolder() / "file";
    const fs::path temporary = DataFolder() / "file.tmp";
};

TEST_F(FilesReplaceTest, OpeningFails) {
    fs::create_directory(temporary);
    ExpectFailure(Replace());
    fs::remove(temporary);
    ExpectOldFileThenRecovery();
}

TEST_F(FilesReplaceTest, WritingFailsHalfWay) {
    std::optional<FullDisk> disk(SIG_IGN);
    const bool replaced = Replace();
    // Lifted before the checks, which may write output of their own.
    disk.reset();
    ExpectFailure(replaced);
    ExpectOldFileThenRecovery();
}

TEST_F(FilesReplaceTest, TheProcessIsKilledHalfWay) {
    const auto dieWriting = [this] {
        // Runs in the child process of the death test, so the kill spares the test itself and
        // leaves the half-written file on disk to inspect.
        const FullDisk disk([](int) { std::raise(SIGKILL); });
        Replace();
    };
    EXPECT_EXIT(dieWriting(), testing::KilledBySignal(SIGKILL), "");
    // The five bytes that the limit let through.
    EXPECT_EQ(Files::Read(temporary), "the n");
    ExpectOldFileThenRecovery();
}

TEST_F(FilesReplaceTest, ALinkInEitherPlaceIsReplacedAndItsTargetLeftAlone) {
    const fs::path outside = DataFolder().parent_path() / "outside";
    for (const fs::path& planted : {file, temporary}) {
        SCOPED_TRACE(planted.filename());
        // Written afresh each round, so that a write through the link would show in either place.
        ASSERT_TRUE(Files::Replace(outside, "someone else's"));
        fs::remove(planted);
        fs::create_symlink(outside, planted);
        ASSERT_TRUE(Replace());
        EXPECT_EQ(Files::Read(outside), "someone else's");
        EXPECT_FALSE(fs::is_symlink(file));
        EXPECT_EQ(Files::Read(file), "the new contents");
        // symlink_status looks at the link itself, so even a link leading nowhere would count as
        // left behind.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    }
}

TEST_F(FilesReplaceTest, RenamingFails) {
    // A file cannot be renamed over a folder.
    const fs::path folder = file.parent_path();
    EXPECT_FALSE(Files::Replace(folder, "the new contents"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(folder.string())));
    // The write had succeeded by then, so the failed rename has to clean up its temporary file.
    EXPECT_FALSE(fs::exists(folder.string() + ".tmp"));
    ExpectOldFileThenRecovery();
}

}  // namespace
}  // namespace hh
