/*
 * Makes clouds at random intervals and moves each one along x to its end. `CreateCloud` places a
 * pooled cloud, starts it through `Cloud::Init` and counts it; on arrival the cloud reports back
 * through `OnCloudDestroyed`, which makes room for another. Creation is timed by unscaled time,
 * but the drift by `Time::Delta`.
 */
#include "game/scenery/Cloud.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"

namespace hh {
namespace {

constexpr float kDriftSpeed = 2;
constexpr float kArrivalDistance = 0.1f;
constexpr float kFullAlpha = 0.85f;
constexpr float kFadeDistance = 150;
constexpr float kGrowSeconds = 1;
constexpr Vec3 kCreatorPosition{0, 15, 0};

}  // namespace

void Cloud::Init(CloudCreator& creator, float moveX) {
    initiator = creator;
    // Only x will differ from the present position, so the cloud must be placed before this call.
    destPos = Object().Position();
    destPos.x = moveX;
    alive = true;
    speed = Random::Shared().RangeF(0.75f, 1.1f);
}

void Cloud::ResetToDefaults() {
    alive = false;
    mr->SetAlpha(0);
}

void Cloud::OnEnable() { mr->SetAlpha(0); }

void Cloud::OnUpdate() {
    if (!alive) return;
    const Vec3 position = MoveTowards(Object().Position(), destPos, Time::Delta() * speed * kDriftSpeed);
    Object().SetPosition(position);
    if (const SceneObject* player = GameManager::Instance().LocalPlayer()) {
        // 0.85 when level with the player, 0.425 at 75 away along z, and 0 from 150 on. Without a
        // player the last alpha stays.
        mr->SetAlpha(kFullAlpha * Clamp01(1 - std::abs(position.z - player->Position().z) / kFadeDistance));
    }
    if (glm::distance(position, destPos) > kArrivalDistance) return;
    // The reference is cleared as it is read, so one arrival lowers the creator's count once.
    if (CloudCreator* creator = std::exchange(initiator, nullptr)) creator->OnCloudDestroyed();
    ObjectPool::Instance().ReturnItemToPool(&Object());
}

void CloudCreator::OnEnable() {
    cloudCount = 0;
    nextCloudTime = Time::UnscaledNow();
    Object().SetLocalPosition(kCreatorPosition);
    if (GameManager::Instance().IsGameInProgress()) StartRoutine(CreateInitialClouds());
}

void CloudCreator::OnUpdate() {
    if (Time::UnscaledNow() >= nextCloudTime && cloudCount <= maxClouds) CreateCloud(true);
}

Routine CloudCreator::CreateInitialClouds() {
    co_await Wait::EndOfFrame();
    // These ignore the interval and the limit, and appear at full size instead of growing. Each
    // still pushes back the time of the next regular cloud.
    for (int i = 0; i < initClouds; ++i) CreateCloud(false);
}

void CloudCreator::CreateCloud(bool scaleFade) {
    Random& random = Random::Shared();
    nextCloudTime = Time::UnscaledNow() + random.RangeF(minInterval, maxInterval);
    auto& cloud = ObjectPool::Instance().Take<Cloud>(GameTags::Misc, "Cloud_" + std::to_string(random.Range(1, 3)));
    const Vec3 scale(random.RangeF(minScale, maxScale));
    Vec3 position{DrawStartX(), random.RangeF(-7, 15), random.RangeF(-30, 30)};
    if (const SceneObject* player = GameManager::Instance().LocalPlayer()) {
        // Adds the player's height and mirrored x in the creator's own space; the player's z is
        // left out.
        position += player->Position() * Vec3(-1, 1, 0);
    }

    SceneObject& object = cloud.Object();
    object.SetParent(nullptr);
    object.SetPosition(Object().TransformPoint(position));
    object.SetRotation(Object().Rotation());
    object.SetLocalScale(scaleFade ? Vec3() : scale);
    if (scaleFade) Tween::Scale(object, scale, kGrowSeconds);
    // Comes after `SetPosition`, because `Init` takes the y and z of the destination from there.
    cloud.Init(*this, random.RangeF(minMoveX, maxMoveX));
    ++cloudCount;
}

int CloudCreator::DrawStartX() const {
    // The first bound is included and the second is not, whichever is the larger.
    const auto draw = [](int first, int second) {
        const int steps = Random::Shared().Range(0, std::abs(second - first));
        return second < first ? first - steps : first + steps;
    };
    // The count is the one before this cloud is added. With `initClouds` at 2, counts 0, 1 and 2
    // have ranges of their own, and 3 already draws here: 0 to 44 steps down from 10, so 10 to
    // -34.
    if (cloudCount > initClouds) return draw(10, -35);
    switch (cloudCount) {
        case 0:
            return draw(0, -20);
        case 1:
            return draw(0, 5);
        case 2:
            return draw(0, 20);
        default:
            return draw(20, -30);
    }
}

}  // namespace hh
