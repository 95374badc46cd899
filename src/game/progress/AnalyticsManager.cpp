#include "game/progress/AnalyticsManager.h"

#include "publisher/Corvane.h"

namespace hh {

void AnalyticsManager::OnCreate() {
    // Under the persistent root it is kept already, and moving it out would take it off the start-up order.
    if (!Object().Parent()) Object().KeepAcrossScenes();
}

void AnalyticsManager::AddNewEvent(std::string_view key, EventValue value) {
    if (!m_AnalyticsDict.Add(std::string(key), std::move(value))) {
        throw std::invalid_argument("The analytics event already has the property " + std::string(key));
    }
}

void AnalyticsManager::SendEvent(std::string_view eventID) {
    Corvane::TrackCustomEvent(eventID, std::exchange(m_AnalyticsDict, {}));
}

}  // namespace hh
