#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

/// Files that the game stores. Bytes travel as strings. Nothing here blocks on a FIFO or writes through a link.
namespace hh::Files {

inline constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

/// What reading a file found.
struct Contents {
    enum class State { Read, Missing, Damaged, Unreadable };

    State state = State::Missing;
    std::string bytes;
    /// Why it is damaged or unreadable.
    std::string reason;
};

/// Reads a regular file of at most `maxBytes`, following a link. A folder, FIFO, device or longer file stands there as
/// damage, without being opened for long. A file that may not be read is unreadable: `Replace` then leaves it alone
/// for the rest of the application's life, since it holds what could not be seen. Contents handed to `Store` for the
/// file are written first.
Contents Load(const std::filesystem::path& path, std::size_t maxBytes);

/// The bytes of a stored file for start-up to decode, or none for the defaults. Damage is set aside; a file that may
/// not be read is an error line that names `what` and says why, and is left as it is.
std::optional<std::string> LoadStored(const std::filesystem::path& path, std::size_t maxBytes, std::string_view what);

/// None unless it is a regular file of at most `maxBytes` that could be read.
std::optional<std::string> Read(const std::filesystem::path& path, std::size_t maxBytes = kNoLimit);

/// Replaces the file whole, so that a kill or a full disk leaves either the old one or the new one. The temporary file
/// beside it is made afresh, never through a link, and takes the place of whatever has the name, a link included.
/// Makes missing folders. A failure is logged as an error and reported as false. Contents handed to `Store` for the
/// file are written first.
bool Replace(const std::filesystem::path& path, std::string_view bytes);

/// `Replace` for the player's own files, done on a thread of its own so that no frame waits for the disk. Files are
/// written in the order they are handed over, and newer contents take the place of any not yet written. A failed write
/// is logged and kept, and tried again with the next file handed over. Main thread only.
void Store(const std::filesystem::path& path, std::string bytes);
/// Waits until every file handed to `Store` is written or has failed; for a pause and the end.
void AwaitStores();
/// Raises `progressUnsaved` if a write has failed since the last call. Main thread only.
void ReportFailedStores();
inline Event<> progressUnsaved;

/// Adds one line and its line break to the end of a regular file, or makes it, or changes nothing at all: a full disk
/// leaves no torn line. Whatever else stands in its place, a link included, is set aside first.
bool Append(const std::filesystem::path& path, std::string_view line);

/// Renames a damaged file, folder or link with the suffix ".corrupt", over any earlier one, with a warning that says
/// why. Returns whether it is gone.
bool SetAside(const std::filesystem::path& path, std::string_view reason);

/// Sets aside whatever stands in place of a folder of `relative` inside `root`, a link to a folder included, so that
/// nothing below is read or written elsewhere. A missing folder is left for the first write to make. Returns whether
/// the way is clear.
bool RepairFolders(const std::filesystem::path& root, const std::filesystem::path& relative);

}  // namespace hh::Files
