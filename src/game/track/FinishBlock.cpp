/*
 * Resets the finish platform in Initialize, blinks its arrows one after another, and turns
 * contacts with its trigger into two static events. The flag entered links the two: the player's
 * first contact sets it, and it then mutes both events until the next Initialize.
 */
#include "game/track/FinishBlock.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/base/Tags.h"
#include "game/track/PlayerTrigger.h"

namespace hh {
namespace {

constexpr float kDimAlpha = 0.3f;
constexpr float kLitAlpha = 0.75f;
constexpr float kBlinkSeconds = 0.15f;

}  // namespace

void FinishBlock::OnCreate() {
    if (!ArrowsParent) return;
    for (MeshRenderer* arrow : ArrowsParent->GetAllInChildren<MeshRenderer>()) ArrowsMR.emplace_back(arrow);
}

void FinishBlock::Initialize(const SplinePlatformDetails& details) {
    JoinTrack(details);
    entered = false;
    for (const auto& arrow : ArrowsMR) arrow->SetAlpha(kDimAlpha);
    StopAllRoutines();
    // BlinkArrows indexes the list at once and takes a remainder by its size, so it must not start
    // on an empty one.
    if (!ArrowsMR.empty()) StartRoutine(BlinkArrows());
    PlaceRoadsideArt(details, 0);
}

Routine FinishBlock::BlinkArrows() {
    for (std::size_t i = 0;; i = (i + 1) % ArrowsMR.size()) {
        ArrowsMR[i]->SetAlpha(kLitAlpha);
        co_await Wait::Seconds(kBlinkSeconds);
        ArrowsMR[i]->SetAlpha(kDimAlpha);
    }
}

void FinishBlock::OnTriggerEnter(Collider& other) {
    if (entered) return;
    if (IsPlayerTagged(other)) {
        entered = true;
        onFinishLineCrossed.Raise();
    } else if (other.Object().HasTag(GetTagFor(GameTags::Boss))) {
        onBossFinishLineCrossed.Raise();
    }
}

}  // namespace hh
