#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "game/base/KOB_JY_Singleton.h"

namespace hh {

/// Serves the UI's icons by name.
class SpritesManager : public KOB_JY_Singleton<SpritesManager>, public IInitCallBack {
public:
    std::vector<Sprite> allSprites;

    void Init(Action callBack) override { FinishInit(callBack); }

    /// `GetEmptySprite` for an unknown name.
    Sprite GetUIIconFor(std::string_view name) const;
    /// The one named "EmptyIcon", or failing that a sprite without a texture.
    Sprite GetEmptySprite() const;
};

}  // namespace hh
