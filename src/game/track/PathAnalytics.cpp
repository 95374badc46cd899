/*
 * Sends an analytics event named after the path when the player's spline switches to the one this
 * component watches.
 */
#include "game/track/PathAnalytics.h"

#include <array>
#include <string>

#include "game/progress/AnalyticsManager.h"
#include "game/track/SplineFollowerHelper.h"

namespace hh {

void PathAnalytics::OnEnable() {
    Listen(SplineFollowerHelper::onSplineSwitched, &PathAnalytics::SplineFollowerHelper_onSplineSwitched);
}

void PathAnalytics::SplineFollowerHelper_onSplineSwitched(SplineHelper* spline) {
    static constexpr std::array kPathNames{"Default", "Upper", "Lower"};
    if (m_Spline != spline) return;
    // The enum value is the index, so the names must stay in the order of `SplinePathType`.
    const std::string path = kPathNames.at(static_cast<std::size_t>(m_pathType));
    AnalyticsManager::Instance().SendEvent("VerticalityPathChosen-" + path);
}

}  // namespace hh
