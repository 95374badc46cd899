#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace hh {

class SceneObject;
class SplineHelper;
struct EnvironmentData;
struct ZoningArtData;

/// The pooled scenery on both sides of one platform.
class PlatformDressing {
public:
    /// Beside the middle of the spline, `extraDistance` further out than the data says. Seven shared draws an object.
    void AddArt(SceneObject& platform, const SplineHelper& spline, const ZoningArtData& data, float extraDistance);
    void AddGrounds(SceneObject& platform, SplineHelper& spline, const EnvironmentData& data);
    void ReturnToPool();

private:
    std::vector<Ref<SceneObject>> m_Objects;
};

}  // namespace hh
