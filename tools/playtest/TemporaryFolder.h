/*
 * Makes a folder with a unique name in the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Errors.h"

namespace hh::playtest {

class TemporaryFolder {
public:
    TemporaryFolder() : m_Path(std::filesystem::temp_directory_path() / "huehaul-playtest-XXXXXX") {
        // Writes the chosen name over the six X's in place, so the member then holds the real
        // path.
        if (!::mkdtemp(m_Path.data())) throw FatalError("Cannot make a temporary folder");
    }
    ~TemporaryFolder() {
        // With an error code the removal reports failure without throwing, as a destructor must.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

}  // namespace hh::playtest
