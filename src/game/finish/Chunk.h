#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/finish/MultiplierChunkData.h"

namespace hh {

class IChunkEnd;
class ScoreMultiplierPlatform;

/// The tiles' colours, from a chunk's first tile to its end.
struct ScoreMultColor {
    Color activeStart;
    Color activeEnd;
    Color inactiveStart;
    Color inactiveEnd;
};

/// One run of multiplier tiles and the object that ends it.
class Chunk : public Component {
public:
    ScoreMultColor scoreMultColors{Color::Hex(0x0064FF), Color::Hex(0xFF0078), Color::Hex(0x6EBAFF),
                                   Color::Hex(0xEF91BD)};
    /// For bonus levels in the cohort "CurveMultiplier".
    ScoreMultColor curveScoreMultColors{Color::Hex(0x00AB08), Color::Hex(0xFF3200), Color::Hex(0x82DB85),
                                        Color::Hex(0xFF956C)};
    /// The height of each step when the tiles climb.
    float EndGameVerticalityFactor = 10;

    /// Lays one tile a frame under `parent`; `completeCB` runs once the end object is in place.
    void Init(MultiplierChunkDataPtr data, const Vec3& startPos, SceneObject& parent, Action completeCB);
    /// Stops laying, and returns the tiles and the end object to the pool.
    void Reset();

    bool IsActive() const { return m_IsActive; }
    void Activate() { SetObjectsActive(true); }
    void DisableAll() { SetObjectsActive(false); }

    /// The lit tile that is worth most, or else the first one. Null for a chunk without tiles.
    ScoreMultiplierPlatform* GetBestMultiplierPlatform() const;
    const std::vector<Ref<ScoreMultiplierPlatform>>& Tiles() const { return smps; }
    IChunkEnd* ChunkEnd() const;
    const ScoreMultColor& GetScoreMultColor() const;

private:
    Routine GenerateScoreMults(MultiplierChunkDataPtr data, Vec3 startPos, Ref<SceneObject> parent, Action completeCB);
    void GenerateEndObject(const MultiplierChunkData& data, const Vec3& position, SceneObject& parent);
    SceneObject& Place(std::string_view name, const Vec3& position, SceneObject& parent);
    void SetObjectsActive(bool active);

    std::vector<Ref<ScoreMultiplierPlatform>> smps;
    std::vector<Ref<SceneObject>> m_Platforms;  // the tiles and the end object
    Ref<IChunkEnd> m_ChunkEnd;
    bool m_IsActive = false;
};

}  // namespace hh
