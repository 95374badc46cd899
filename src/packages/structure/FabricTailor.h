#pragma once

#include "engine/scene/Component.h"

namespace hh {

/// Loads the record store, attaches every patch type that `SerializationHelper` knows, and passes the frame and the
/// application's events on to the `Fabric`. It stores the records at every pause and as the application ends.
class FabricTailor : public Component {
protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;
    void OnDestroy() override { Dispose(); }

private:
    void Initialize();
    void Dispose();

    bool disposed = false;
};

}  // namespace hh
