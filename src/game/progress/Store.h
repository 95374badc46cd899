#pragma once

#include "game/base/KOB_JY_Singleton.h"
#include "game/progress/KOBVirtualStorage.h"

namespace hh {

/// The wallet's step in start-up.
class Store : public KOB_JY_Singleton<Store>, public IInitCallBack {
public:
    void Init(Action callBack) override {
        VirtualStorage::Initialize(VirtualAssets());
        FinishInit(callBack);
    }
};

}  // namespace hh
