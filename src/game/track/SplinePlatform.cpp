/*
 * Keeps a platform's place in the chain of splines and the scenery it has borrowed from the pool.
 * The scenery is positioned from the main spline, so that spline needs its final shape first.
 * ResetToDefaults gives the scenery back, cuts the link to the next spline and restores the
 * spline's ends for the next use.
 */
#include "game/track/SplinePlatform.h"

#include "game/base/ABTestManager.h"
#include "game/base/ObjectPool.h"
#include "game/scenery/EnvironmentGround.h"
#include "game/track/SplineHelper.h"

namespace hh {

void SplinePlatform::SetNextSplne(SplineHelper* spline) { NextSpline = spline; }

float SplinePlatform::GetLength() const { return mainSpline->GetWorldDistance(); }

void SplinePlatform::JoinTrack(const SplinePlatformDetails& details) {
    platformNumber = details.platformNumber;
    mainSpline->Init(this);
}

void SplinePlatform::PlaceRoadsideArt(const SplinePlatformDetails& details, float extraOffset) {
    if (!ABTestManager::Instance().CityScapes || !details.artData) return;
    // Art is scattered around the middle of the spline, at 0.5 of its length.
    m_Art.Place(*details.artData, Object(), mainSpline->GetEvaluatedResult(0.5).position, extraOffset);
}

void SplinePlatform::InitializeEnvironment(const EnvironmentData& environmentData) {
    for (const float side : {1.0f, -1.0f}) {
        auto& ground =
            ObjectPool::Instance().Take<EnvironmentGround>(GameTags::EnvBlock, EnvironmentGround::kTemplateName);
        ground.Object().SetParent(&Object());
        ground.Initialize(environmentData, *mainSpline->spline, side);
        m_EnvironmentGrounds.emplace_back(ground.Object());
    }
}

void SplinePlatform::ResetToDefaults() {
    m_Art.ReturnToPool();
    // The exchange empties the member before the loop, so a second reset cannot return the same
    // ground twice.
    for (const auto& ground : std::exchange(m_EnvironmentGrounds, {})) ObjectPool::Instance().ReturnItemToPool(ground);
    NextSpline = nullptr;
    mainSpline->ResetSpine();
}

}  // namespace hh
