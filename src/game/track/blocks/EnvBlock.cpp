/*
 * Adds to the straight block what two kinds of block need: one shifts its bounds object to suit
 * the selected skin, the other borrows colour blocks from the pool over several frames.
 */
#include "game/track/blocks/EnvBlock.h"

#include <utility>

#include "game/base/ObjectPool.h"
#include "game/progress/GameDataManager.h"

namespace hh::blocks {
namespace {

/// How much lower the road lies in two of the skins.
constexpr float kSkinDrop = 0.25f;

}  // namespace

void EnvBlock::OnCreate() {
    StraightBlock::OnCreate();
    // Initialize always starts from this template position. Lowering the current one instead would
    // sink a reused block by another 0.25 each time.
    if (BoundsGO) m_BoundsPosition = BoundsGO->LocalPosition();
}

void EnvBlock::Initialize(const EnvBlockDetails& blockDetails) {
    StraightBlock::Initialize(blockDetails);
    if (!BoundsGO) return;
    const std::string& skin = GameDataManager::Instance().GetCurrentSelectedPlatform();
    const bool liesLow = skin == "Platform_3" || skin == "Platform_6";
    // A template y of 1 becomes 0.75 in the two low skins and goes back to 1 in the others.
    BoundsGO->SetLocalPosition(m_BoundsPosition - kUp * (liesLow ? kSkinDrop : 0));
}

void EnvBlock::ResetToDefaults() {
    envBlockReturned.Raise(Object());
    Retire();
}

Routine SpecialPlatform::GenerateBigBlocks() {
    for (std::size_t i = 0; i < BigBlockPositions.size(); ++i) {
        m_BigBlocks.emplace_back(ObjectPool::Instance().GetItemFromPool(Tags::kColorBlock, "ColorBlock"));
        co_await Wait::Frame();
    }
}

void SpecialPlatform::ResetToDefaults() {
    // Emptying the list first keeps a second call from returning the same blocks again.
    for (SceneObject* block : std::exchange(m_BigBlocks, {})) ObjectPool::Instance().ReturnItemToPool(block);
    Retire();
}

}  // namespace hh::blocks
