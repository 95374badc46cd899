#pragma once

#include <string>
#include <string_view>

#include "game/base/KOB_JY_Singleton.h"
#include "publisher/EventProperties.h"

namespace hh {

/// Builds an analytics event: `AddNewEvent` for each property, then `SendEvent`, with nothing in between.
class AnalyticsManager : public KOB_JY_Singleton<AnalyticsManager>, public IInitCallBack {
public:
    void Init(Action callBack) override { FinishInit(callBack); }

    /// Throws `std::invalid_argument` for a key that the event already has.
    void AddNewEvent(std::string_view key, EventValue value);
    void SendEvent(std::string_view eventID);
    void ClearAnalyticsDictionary() { m_AnalyticsDict.clear(); }

protected:
    void OnCreate() override;

private:
    EventProperties m_AnalyticsDict;
};

}  // namespace hh
