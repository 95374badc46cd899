#pragma once

#include "engine/render/Material.h"

namespace hh {

class DataNode;

/// One tier of multiplier wall.
class BreakableWallData {
public:
    explicit BreakableWallData(const DataNode& node);

    const MaterialPtr& Material() const { return m_Material; }
    int Health() const { return m_Health; }
    /// A hit takes the piece's speed, divided by this, off the health.
    int Resistance() const { return m_Resistance; }
    /// For breaking it.
    int Score() const { return score; }
    /// What it adds to the row of chunks.
    float Length() const { return m_Length; }

private:
    MaterialPtr m_Material;
    int m_Health;
    int m_Resistance;
    int score;
    float m_Length;
};

/// The data of a chunk that ends in a wall.
class IBreakableWallData {
public:
    virtual ~IBreakableWallData() = default;

    virtual const hh::BreakableWallData& BreakableWallData() const = 0;
};

}  // namespace hh
