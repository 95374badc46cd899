#pragma once

#include <vector>

#include "game/base/PoolItem.h"
#include "game/track/ISplinePlatform.h"
#include "game/track/ZoningArtData.h"

namespace hh {

/// What ordinary platforms and the finish have in common: a place in the chain of splines, and scenery on both sides.
class SplinePlatform : public Component, public ISplinePlatform, public IResetToDefaults {
public:
    Ref<SplineHelper> mainSpline;

    int GetPlatformNumber() const override { return platformNumber; }
    SplineHelper* GetMainSpline() const override { return mainSpline; }
    SplineHelper* GetNextSpline() const override { return NextSpline; }
    void SetNextSplne(SplineHelper* spline) override;
    SceneObject& GetGameObject() const override { return Object(); }
    void InitializeEnvironment(const EnvironmentData& environmentData) override;
    float GetLength() const override;

    void ResetToDefaults() override;

protected:
    /// Takes the number and binds the main spline.
    void JoinTrack(const SplinePlatformDetails& details);
    /// Only in the cohort that has roadside art.
    void PlaceRoadsideArt(const SplinePlatformDetails& details, float extraOffset);

private:
    Ref<SplineHelper> NextSpline;
    RoadsideArt m_Art;
    std::vector<Ref<SceneObject>> m_EnvironmentGrounds;
    int platformNumber = 0;
};

}  // namespace hh
