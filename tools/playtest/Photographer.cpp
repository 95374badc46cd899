/*
 * Picks frames by the clock and the screen's title, and writes them as numbered PNG files. Wants
 * also stores the title that Save puts into the name, so it has to be called first.
 */
#include "playtest/Photographer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace hh::playtest {
namespace {

constexpr double kSettleSeconds = 1;
constexpr double kRunInterval = 2;

}  // namespace

Photographer::Photographer(std::filesystem::path folder) : m_Folder(std::move(folder)) {
    if (!m_Folder.empty()) std::filesystem::create_directories(m_Folder);
}

bool Photographer::Wants(const Screen& screen, bool inRun, double now) {
    if (m_Folder.empty()) return false;
    if (std::exchange(m_Title, screen.Title()) != m_Title) m_Due = now + kSettleSeconds;
    if (now < m_Due) return false;
    // Outside a run, one picture is enough until the title changes; in a run the next is due 2
    // seconds later.
    m_Due = inRun ? now + kRunInterval : std::numeric_limits<double>::infinity();
    return true;
}

void Photographer::Save(const Application& app, int level) {
    const auto file = m_Folder / fmt::format("{:04}-level{}-{}.png", ++m_Count, level, m_Title);
    if (!app.GetRenderer() || !SavePng(app.GetRenderer()->ReadPixels(), file))
        Log::Error("Could not save {}", file.string());
}

}  // namespace hh::playtest
