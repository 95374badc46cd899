#pragma once

#include <vector>

#include "game/base/PoolItem.h"
#include "game/track/blocks/StraightBlock.h"

namespace hh::blocks {

/// A block of plain road.
class EnvBlock : public StraightBlock, public IResetToDefaults {
public:
    static inline Event<SceneObject&> envBlockReturned;

    EnvBlock() : StraightBlock(50) {}

    void Initialize(const EnvBlockDetails& blockDetails) override;
    void ResetToDefaults() override;

protected:
    void OnCreate() override;

private:
    Vec3 m_BoundsPosition;
};

/// A block whose template brings its own content.
class SpecialPlatform : public StraightBlock {
public:
    std::vector<Ref<SceneObject>> BigBlockPositions;

    SpecialPlatform() : StraightBlock(10) {}

    /// Takes a block from the pool for each position, one a frame, and places none of them.
    Routine GenerateBigBlocks();
    /// Gives those blocks back. The pool does not call it.
    void ResetToDefaults();

private:
    std::vector<Ref<SceneObject>> m_BigBlocks;
};

}  // namespace hh::blocks
