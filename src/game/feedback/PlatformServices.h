#pragma once

#include "game/base/KOB_JY_Singleton.h"

namespace hh {

// The places in start-up for two services of the device that the game does not use.

class KOB_LocalNotificationsManager : public KOB_JY_Singleton<KOB_LocalNotificationsManager>, public IInitCallBack {
public:
    void Init(Action callBack) override { FinishInit(callBack); }
};

class SocialPlatformManager : public KOB_JY_Singleton<SocialPlatformManager>, public IInitCallBack {
public:
    void Init(Action callBack) override { FinishInit(callBack); }
    void Initialize() {}
};

}  // namespace hh
