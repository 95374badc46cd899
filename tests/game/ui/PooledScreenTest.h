#pragma once

#include "content/Library.h"
#include "content/ui/UIKit.h"
#include "game/base/ObjectPool.h"
#include "support/EngineTest.h"

namespace hh {

/// A pool that holds only the screens which the test puts in `library`.
class PooledScreenTest : public EngineTest {
protected:
    void StartPool() {
        Pool().assetDetails = library.Pooled();
        bool ready = false;
        Pool().Init([&] { ready = true; });
        Step();
        ASSERT_TRUE(RunUntil([&] { return ready; }));
    }

    static ObjectPool& Pool() { return ObjectPool::Instance(); }

    content::Library library;
};

}  // namespace hh
