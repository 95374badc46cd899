#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/base/PoolItem.h"

namespace hh {

class Spline;
struct EnvironmentData;
struct Prefab;

/// A strip of land beside a platform, with buildings and props from the pool. Its object is a child of the platform and
/// carries a `SplineMesh` and a `MeshRenderer`.
class EnvironmentGround : public Component, public IResetToDefaults {
public:
    /// Pooled under the tag `EnvBlock`.
    static constexpr std::string_view kTemplateName = "EnviroMainMesh";

    /// `side` is 1 for the right of the track and -1 for the left.
    void Initialize(const EnvironmentData& data, const Spline& spline, float side);
    void ResetToDefaults() override;

private:
    void CopySpline(const EnvironmentData& data, const Spline& spline, float side);
    void BuildGround(const EnvironmentData& data, float side);
    void PlaceBuildings(const EnvironmentData& data, float side);
    void PlaceProps(const EnvironmentData& data, float side);
    SceneObject& Place(const Prefab& prefab, const Vec3& worldPosition, const Vec3& localOffset);

    Ref<Spline> m_Spline;
    std::vector<Ref<SceneObject>> m_GeneratedObjects;
};

}  // namespace hh
