#pragma once

#include "engine/core/Ref.h"
#include "game/track/PlatformType.h"

namespace hh {

class PickupGenerator;
class SceneObject;
class SplineHelper;
struct EnvironmentData;
struct ZoningArtData;

struct SplinePlatformDetails {
    int platformNumber = 0;  // from 1
    PlatformType platformType = PlatformType::Default;
    Ref<SplineHelper> prevSpline;
    /// The level's art set, which lives as long as the generator.
    const ZoningArtData* artData = nullptr;
    /// Asks for the road mesh to be rebuilt.
    bool setDirty = false;
};

/// A piece of track, as the generator and the spline followers see it. It is a component on the template's root.
class ISplinePlatform {
public:
    virtual ~ISplinePlatform() = default;

    virtual int GetPlatformNumber() const = 0;
    virtual SplineHelper* GetMainSpline() const = 0;
    virtual SplineHelper* GetNextSpline() const = 0;
    virtual void SetNextSplne(SplineHelper* spline) = 0;
    virtual SceneObject& GetGameObject() const = 0;
    virtual float GetZOffsetFromPlayer() const = 0;
    /// Called once the platform is in its place and its lane builders are set up.
    virtual void Initialize(const SplinePlatformDetails& details) = 0;
    virtual void RegisterPickupGenerator(PickupGenerator& pickupGenScript) = 0;
    virtual void InitializeEnvironment(const EnvironmentData& environmentData) = 0;
    virtual float GetLength() const = 0;
};

}  // namespace hh
