#pragma once

#include "engine/scene/Component.h"

namespace hh {

/// Whether it is the character's one tagged collider.
bool IsPlayerTagged(const Collider& collider);
/// Whether it is any collider of the character's body.
bool IsOfPlayerBody(const Collider& collider);

/// A trigger that answers the character once each time it is enabled.
class PlayerTrigger : public Component {
protected:
    virtual void OnPlayerEnter() = 0;

    void OnEnable() override { entered = false; }
    void OnTriggerEnter(Collider& other) override;

private:
    bool entered = false;
};

}  // namespace hh
