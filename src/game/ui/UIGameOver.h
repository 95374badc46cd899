#pragma once

#include "engine/scene/Component.h"

namespace hh {

class UIGameOver : public Component {
public:
    void Initialize();
    /// The screen goes back to the pool with the scene load.
    void RestartGame();

protected:
    void OnEnable() override { m_IsRestarting = false; }

private:
    bool m_IsRestarting = false;
};

}  // namespace hh
