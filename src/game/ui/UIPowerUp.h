#pragma once

#include "engine/scene/Component.h"

namespace hh {

class Image;
struct PowerUpData;

/// The icon of an active power-up, with the time that it has left.
class UIPowerUp : public Component {
public:
    Ref<Image> Icon;
    Ref<Image> Filler;

    /// Starts the timer afresh. As it ends, the icon calls back and returns to the pool.
    void Init(const PowerUpData& data, Action oncompleteCB);
    /// Ends the timer now.
    void Finish();

protected:
    void OnDisable() override;
};

}  // namespace hh
