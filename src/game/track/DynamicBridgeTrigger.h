#pragma once

#include "game/track/PlayerTrigger.h"

namespace hh {

/// One end of a stretch in which the character lays its stack over any gap.
class DynamicBridgeTrigger : public PlayerTrigger {
public:
    enum class TriggerType { Enter, Exit };

    static inline Event<TriggerType> onTrigger;

    TriggerType Type = TriggerType::Enter;

protected:
    void OnPlayerEnter() override { onTrigger.Raise(Type); }
};

}  // namespace hh
