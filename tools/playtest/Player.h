#pragma once

#include <memory>

#include "playtest/Options.h"
#include "playtest/Screen.h"

namespace hh::playtest {

/// Someone at the device. They may look at the scene, but act only through the host's pointer.
class Player {
public:
    static std::unique_ptr<Player> Make(const Options& options, HeadlessHost& host);

    virtual ~Player() = default;

    /// Before each frame. `now` is in real seconds.
    virtual void Act(const Screen& screen, double now) = 0;
};

}  // namespace hh::playtest
