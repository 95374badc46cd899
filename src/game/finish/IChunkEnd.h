#pragma once

#include "engine/core/Math.h"

namespace hh {

enum class EChunkEnd { SCOREMULTIPLIER, WALL, NONE };

/// What stands behind the last tile of a multiplier chunk. It is a component on the template's root.
class IChunkEnd {
public:
    virtual ~IChunkEnd() = default;

    EChunkEnd Type() const { return m_Type; }
    void SetType(EChunkEnd type) { m_Type = type; }

    /// Called once it is in its place.
    virtual void Init() = 0;
    /// The length that it adds to the row of chunks.
    virtual float GetSize() const = 0;
    virtual Vec3 GetAreaPos() const = 0;

private:
    EChunkEnd m_Type = EChunkEnd::NONE;
};

}  // namespace hh
