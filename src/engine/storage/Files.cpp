#include "engine/storage/Files.h"

#include <array>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/AppScoped.h"
#include "engine/core/Log.h"

namespace hh::Files {
namespace {

namespace fs = std::filesystem;
using State = Contents::State;

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : m_Number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    explicit Descriptor(int number) : m_Number(number) {}
    ~Descriptor() {
        if (IsOpen()) ::close(m_Number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return m_Number >= 0; }
    int Number() const { return m_Number; }

private:
    int m_Number;
};

/// The files that could not be read, which are not to be written over, and whether a write has been refused yet.
struct Held {
    std::mutex lock;
    std::map<fs::path, bool> paths;
};
AppScoped<Held> g_Held;

/// Whether the file is held; a refusal is logged the first time.
bool IsHeld(const fs::path& path) {
    const std::lock_guard lock(g_Held->lock);
    const auto found = g_Held->paths.find(path);
    if (found == g_Held->paths.end()) return false;
    if (!std::exchange(found->second, true)) {
        Log::Error("{} is not written, since it could not be read; nothing more is saved there", path.string());
    }
    return true;
}

void Hold(const fs::path& path) {
    const std::lock_guard lock(g_Held->lock);
    g_Held->paths.try_emplace(path, false);
}

std::string Message(int error) { return std::generic_category().message(error); }

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

/// What a failed `stat` or `open` of a file to read means.
Contents Failed(int error) {
    if (error == ENOENT || error == ENOTDIR) return {};
    return {error == EACCES || error == EPERM ? State::Unreadable : State::Damaged, {}, Message(error)};
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A stale temporary file, or a link planted in its place, is removed rather than opened: only a file made here is
/// written to.
int OpenFresh(const fs::path& path) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    const int number = ::open(path.c_str(), kFlags, 0644);
    if (number >= 0 || errno != EEXIST || ::unlink(path.c_str()) != 0) return number;
    return ::open(path.c_str(), kFlags, 0644);
}

bool WriteAndSync(const fs::path& path, std::string_view bytes) {
    const Descriptor file(OpenFresh(path));
    if (!file.IsOpen()) return false;
    return WriteAll(file.Number(), bytes) && ::fsync(file.Number()) == 0;
}

/// So that a rename outlasts a power cut. Not every file system can do it, and nothing hangs on it.
void SyncFolder(const fs::path& folder) {
    const Descriptor handle(folder.empty() ? fs::path(".") : folder, O_RDONLY | O_DIRECTORY);
    if (handle.IsOpen()) ::fsync(handle.Number());
}

fs::path WithSuffix(fs::path path, const char* suffix) { return path += suffix; }

bool ReplaceNow(const fs::path& path, std::string_view bytes) {
    if (IsHeld(path)) return false;
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    const fs::path temporary = WithSuffix(path, ".tmp");
    // A rename takes the place of the name itself, not of what a link there points to.
    if (WriteAndSync(temporary, bytes) && ::rename(temporary.c_str(), path.c_str()) == 0) {
        SyncFolder(path.parent_path());
        return true;
    }

    const int error = errno;
    Log::Error("Could not write {}: {}", path.string(), Message(error));
    struct stat status {};
    if (::lstat(temporary.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(temporary.c_str());
    return false;
}

/// One thread that replaces the stored files, one at a time, in the order they came.
class Writer {
public:
    // The files held are made first, so that they outlast the thread.
    Writer() { *g_Held; }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    /// Whatever is still waiting is written first.
    ~Writer() {
        {
            const std::lock_guard lock(m_Lock);
            m_Stopping = true;
        }
        m_Wake.notify_all();
        if (m_Thread.joinable()) m_Thread.join();
    }

    void Hand(const fs::path& path, std::string bytes) {
        {
            const std::lock_guard lock(m_Lock);
            RetryFailed();
            Queue(path, std::move(bytes));
            if (!m_Thread.joinable()) m_Thread = std::thread([this] { Run(); });
        }
        m_Wake.notify_all();
    }

    void AwaitAll() {
        std::unique_lock lock(m_Lock);
        m_Done.wait(lock, [this] { return m_Order.empty() && !m_Writing; });
    }

    /// With `supersede`, contents that failed are not tried again, since newer ones are about to be written.
    void Await(const fs::path& path, bool supersede = false) {
        std::unique_lock lock(m_Lock);
        m_Done.wait(lock, [&] { return !m_Waiting.contains(path) && m_Writing != path; });
        if (supersede) m_Failed.erase(path);
    }

    int TakeFailures() {
        const std::lock_guard lock(m_Lock);
        return std::exchange(m_Failures, 0);
    }

private:
    /// A file already waiting keeps its place and takes the newer contents.
    void Queue(const fs::path& path, std::string bytes) {
        m_Failed.erase(path);
        const auto [entry, added] = m_Waiting.insert_or_assign(path, std::move(bytes));
        if (added) m_Order.push_back(path);
    }

    void RetryFailed() {
        for (auto& [path, bytes] : std::exchange(m_Failed, {})) Queue(path, std::move(bytes));
    }

    void Run() {
        std::unique_lock lock(m_Lock);
        for (;;) {
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Order.empty(); });
            if (m_Order.empty()) return;
            const fs::path path = std::move(m_Order.front());
            m_Order.pop_front();
            auto waiting = m_Waiting.extract(path);
            m_Writing = path;
            lock.unlock();
            const bool written = ReplaceNow(path, waiting.mapped());
            lock.lock();
            m_Writing.reset();
            // Contents handed over meanwhile are newer than the ones that failed.
            if (!written && !m_Waiting.contains(path)) m_Failed.insert(std::move(waiting));
            if (!written) ++m_Failures;
            m_Done.notify_all();
        }
    }

    std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::condition_variable m_Done;
    std::deque<fs::path> m_Order;
    std::map<fs::path, std::string> m_Waiting;
    std::map<fs::path, std::string> m_Failed;
    std::optional<fs::path> m_Writing;
    int m_Failures = 0;
    bool m_Stopping = false;
    std::thread m_Thread;
};

AppScoped<Writer> g_Writer;

}  // namespace

Contents Load(const fs::path& path, std::size_t maxBytes) {
    g_Writer->Await(path);
    // Only a regular file is opened at all, so that a FIFO cannot block and a device is not touched.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return Failed(errno);
    if (!S_ISREG(status.st_mode)) return {State::Damaged, {}, KindOf(status.st_mode)};
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.IsOpen()) return Failed(errno);
    if (::fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode))
        return {State::Damaged, {}, "changed as it was opened"};
    const auto tooLong = [maxBytes] { return Contents{State::Damaged, {}, fmt::format("over {} bytes", maxBytes)}; };
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return tooLong();

    Contents contents{State::Read, {}, {}};
    std::array<char, 16384> buffer{};
    for (;;) {
        const ssize_t count = ::read(file.Number(), buffer.data(), buffer.size());
        if (count == 0) return contents;
        if (count < 0 && errno != EINTR) return Failed(errno);
        if (count > 0) contents.bytes.append(buffer.data(), static_cast<std::size_t>(count));
        if (contents.bytes.size() > maxBytes) return tooLong();  // it grows as it is read
    }
}

std::optional<std::string> LoadStored(const fs::path& path, std::size_t maxBytes, std::string_view what) {
    Contents contents = Load(path, maxBytes);
    switch (contents.state) {
        case State::Read:
            return std::move(contents.bytes);
        case State::Missing:
            return std::nullopt;
        case State::Damaged:
            SetAside(path, contents.reason);
            return std::nullopt;
        case State::Unreadable:
            Log::Error("{} in {} cannot be read ({}); playing from the defaults without writing over it", what,
                       path.string(), contents.reason);
            Hold(path);
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> Read(const fs::path& path, std::size_t maxBytes) {
    Contents contents = Load(path, maxBytes);
    if (contents.state != State::Read) return std::nullopt;
    return std::move(contents.bytes);
}

bool Replace(const fs::path& path, std::string_view bytes) {
    g_Writer->Await(path, true);
    return ReplaceNow(path, bytes);
}

void Store(const fs::path& path, std::string bytes) { g_Writer->Hand(path, std::move(bytes)); }
void AwaitStores() { g_Writer->AwaitAll(); }

void ReportFailedStores() {
    if (g_Writer->TakeFailures() > 0) progressUnsaved.Raise();
}

bool Append(const fs::path& path, std::string_view line) {
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    for (int attempt = 0;; ++attempt) {
        const Descriptor file(path, kFlags);
        struct stat status {};
        const bool isRegular = file.IsOpen() && ::fstat(file.Number(), &status) == 0 && S_ISREG(status.st_mode);
        if (isRegular) {
            std::string text(line);
            text += '\n';
            if (WriteAll(file.Number(), text)) return true;
            const int error = errno;
            // What part of the line got in is taken back out.
            if (::ftruncate(file.Number(), status.st_size) != 0) Log::Error("{} ends in a torn line", path.string());
            errno = error;
            return false;
        }
        const int error = errno;
        const bool isInTheWay = file.IsOpen() || error == ELOOP || error == EISDIR || error == ENXIO;
        if (attempt > 0 || !isInTheWay) return false;
        if (!SetAside(path, file.IsOpen() ? KindOf(status.st_mode) : Message(error))) return false;
    }
}

bool SetAside(const fs::path& path, std::string_view reason) {
    const fs::path aside = WithSuffix(path, ".corrupt");
    std::error_code error;
    fs::rename(path, aside, error);
    if (error == std::errc::no_such_file_or_directory) return true;
    // A folder and a file cannot take each other's place, nor can anything take a full folder's.
    std::error_code ignored;
    if (error && fs::remove_all(aside, ignored) > 0) fs::rename(path, aside, error);
    if (error) {
        Log::Warning("{} is damaged ({}), and could not be set aside: {}", path.string(), reason, error.message());
    } else {
        Log::Warning("{} is damaged ({}), and has been set aside as {}", path.string(), reason,
                     aside.filename().string());
    }
    return !error;
}

bool RepairFolders(const fs::path& root, const fs::path& relative) {
    fs::path folder = root;
    for (const fs::path& part : relative) {
        if (part.empty() || part == ".") continue;
        folder /= part;
        struct stat status {};
        if (::lstat(folder.c_str(), &status) != 0) return errno == ENOENT;  // nothing below can be there
        if (S_ISDIR(status.st_mode)) continue;
        return SetAside(folder, fmt::format("{} in place of a folder",
                                            S_ISLNK(status.st_mode) ? "a link" : KindOf(status.st_mode)));
    }
    return true;
}

}  // namespace hh::Files
