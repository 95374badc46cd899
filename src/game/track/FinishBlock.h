#pragma once

#include <vector>

#include "game/track/SplinePlatform.h"

namespace hh {

class MeshRenderer;

/// The last platform of a level. The trigger on its own object is the finish line.
class FinishBlock : public SplinePlatform {
public:
    /// Once a level.
    static inline Event<> onFinishLineCrossed;
    /// At each contact of the boss with the line, until the character has crossed it.
    static inline Event<> onBossFinishLineCrossed;

    /// The mesh renderers at and below it blink in turn.
    Ref<SceneObject> ArrowsParent;

    void Initialize(const SplinePlatformDetails& details) override;
    void RegisterPickupGenerator(PickupGenerator& /*pug*/) override {}
    float GetZOffsetFromPlayer() const override { return 0; }

protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine BlinkArrows();

    std::vector<Ref<MeshRenderer>> ArrowsMR;
    bool entered = false;
};

}  // namespace hh
