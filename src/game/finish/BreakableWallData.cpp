/*
 * Reads one wall tier from its data node.
 */
#include "game/finish/BreakableWallData.h"

#include "engine/core/DataNode.h"

namespace hh {

// `hh::` is needed because the class's own `Material()` hides the type's name.
BreakableWallData::BreakableWallData(const DataNode& node)
    : m_Material(hh::Material::Shared(node["material"].AsName())),
      m_Health(node["health"].AsInt(1)),
      m_Resistance(node["resistance"].AsInt(1)),
      score(node["score"].AsInt(0)),
      m_Length(node["length"].AsPositive()) {}

}  // namespace hh
