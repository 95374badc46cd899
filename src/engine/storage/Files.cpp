#include "engine/storage/Files.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace hh::Files {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : m_Number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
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

bool WriteAndSync(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.Number()) == 0;
}

fs::path WithSuffix(fs::path path, const char* suffix) { return path += suffix; }

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> buffer{};
    for (;;) {
        const ssize_t count = ::read(file.Number(), buffer.data(), buffer.size());
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

bool Replace(const fs::path& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    const fs::path temporary = WithSuffix(path, ".tmp");
    if (WriteAndSync(temporary, bytes) && ::rename(temporary.c_str(), path.c_str()) == 0) return true;

    Log::Error("Could not write {}: {}", path.string(), std::generic_category().message(errno));
    ::unlink(temporary.c_str());
    return false;
}

void SetAside(const fs::path& path) {
    std::error_code error;
    fs::rename(path, WithSuffix(path, ".corrupt"), error);
    if (error) Log::Warning("Could not set {} aside: {}", path.string(), error.message());
}

}  // namespace hh::Files
