#pragma once

#include <vector>

#include "game/base/PoolItem.h"
#include "game/track/blocks/StraightBlock.h"

namespace hh {
class ColorBlock;
}

namespace hh::blocks {

/// A block that lays coloured pieces, a gate or a hit stack, as its type asks. Without `BoundsGO` its size is zero.
class Platform : public StraightBlock, public IResetToDefaults {
public:
    /// Everything below it is the place of a big block. Optional.
    Ref<SceneObject> BigBlocksPositionsParent;

    Platform() : StraightBlock(50) {}

    void Initialize(const EnvBlockDetails& blockDetails) override;
    SceneObject* GetGameObject() const override { return &Object(); }
    void RegisterPickupGenerator(PickupGenerator& pickupGenScript) override;
    void ResetToDefaults() override;

    /// Those of its pieces that are still lying here, in the order of laying.
    std::vector<ColorBlock*> Pieces() const;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ChangePiecesToMandatoryColor();
    void PlaceColorChanger();
    Routine LayRowsAndColumns();
    Routine LayBigBlocks();
    Routine LaySingleLane();
    std::vector<BlockColor> DrawColumnColors() const;
    float RowZ(int row) const;
    bool HasCoins() const;
    void LayPiece(SceneObject& parent, const Vec3& localPosition, BlockColor color);

    std::vector<Ref<SceneObject>> m_BigBlockPositions;
    std::vector<Ref<ColorBlock>> m_Pieces;
    std::vector<Ref<PickupGenerator>> m_PickupGenerators;
    Ref<SceneObject> m_ColorChanger;
};

}  // namespace hh::blocks
