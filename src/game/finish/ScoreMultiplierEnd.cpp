/*
 * Pays points for each colour block that enters the zone behind the tiles, until a final
 * multiplier is chosen. Each entry asks the game manager for the points, floats them over the
 * piece and adds them to a running bonus. `Init` clears the bonus and both flags, so a reused zone
 * starts afresh.
 */
#include "game/finish/ScoreMultiplierEnd.h"

#include <fmt/core.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/WorldText.h"
#include "game/base/ABTestManager.h"
#include "game/base/ObjectPool.h"
#include "game/finish/ScoreMultiplierPlatform.h"
#include "game/flow/GameManager.h"
#include "game/track/Text3D.h"
#include "packages/localization/Localization.h"

namespace hh {
namespace {

constexpr float kPointsFontSize = 100;
constexpr float kPointsRise = 10;

}  // namespace

void ScoreMultiplierEnd::OnEnable() {
    Listen(ScoreMultiplierPlatform::onFinalScoreMultChosen, [this] { finalChosen = true; });
}

void ScoreMultiplierEnd::Init() {
    SetType(EChunkEnd::SCOREMULTIPLIER);
    endReached = finalChosen = false;
    bonus = 0;
    m_bonusText->text = Translate("bonus");
    m_bonusScoreText->text.clear();
}

float ScoreMultiplierEnd::GetSize() const { return m_AreaTransform->LocalScale().z; }

Vec3 ScoreMultiplierEnd::GetAreaPos() const { return m_AreaTransform->Position(); }

void ScoreMultiplierEnd::OnTriggerEnter(Collider& other) {
    // After the final choice, late pieces neither pay nor raise events.
    if (finalChosen || !other.Object().HasTag(Tags::kColorBlock)) return;

    const int points = GameManager::Instance().ScoreMultEndHit();
    auto& text = ObjectPool::Instance().Take<Text3D>(GameTags::Misc, "3DText");
    text.Object().SetPosition(other.Object().Position());
    text.Object().SetRotation(Object().Rotation());
    text.Init(fmt::format("+{}", points), kPointsFontSize, kPointsRise);

    bonus += points;
    // The bonus is summed either way; the flag decides only whether the total is shown.
    if (ABTestManager::Instance().MagicMirl && bonus > 0) m_bonusScoreText->text = fmt::format("+{}", bonus);
    impactFX->Play();
    // `std::exchange` returns the old flag, so the first event goes out once per `Init`, just
    // ahead of the event for every piece.
    if (!std::exchange(endReached, true)) onScoreMultEndReached.Raise();
    onScoreMultEndNewTileEntered.Raise();
}

}  // namespace hh
