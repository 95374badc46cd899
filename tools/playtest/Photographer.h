#pragma once

#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "playtest/Screen.h"

namespace hh::playtest {

/// Decides which frames are worth a picture, and saves them in order.
class Photographer {
public:
    /// With an empty folder it takes none.
    explicit Photographer(std::filesystem::path folder);

    /// Whether to draw the coming frame and then `Save` it.
    bool Wants(const Screen& screen, bool inRun, double now);
    void Save(const Application& app, int level);

private:
    std::filesystem::path m_Folder;
    std::string m_Title;
    double m_Due = 0;
    int m_Count = 0;
};

}  // namespace hh::playtest
