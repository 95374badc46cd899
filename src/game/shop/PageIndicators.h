#pragma once

#include <array>
#include <vector>

#include "engine/render/Texture.h"
#include "game/shop/ShopWidget.h"

namespace hh {

class Animator;
class Image;
class ScrollRectSwipe;

class ScrollRectArrow : public Component {
public:
    Sprite m_ActivatedSprite;
    Sprite m_DisabledSprite;
    Ref<Image> m_Image;

    void Activate();
    void Disable();
};

/// Turns the shop's pages by two arrows, and shows on them where there is a page to turn to.
class ScrollRectArrowManager final : public ShopWidget {
public:
    static constexpr const char* Increase = "Increase";
    static constexpr const char* Decrease = "Decrease";

    /// To the previous page, and to the next.
    std::array<Ref<ScrollRectArrow>, 2> m_ScrollRectArrows;
    Ref<ScrollRectSwipe> m_ScrollRect;
    /// Gets one of the two triggers above at each turn.
    Ref<Animator> m_TierAnimator;

    void IncreasePage();
    void DecreasePage();

protected:
    void OnViewModelsReady() override;

private:
    void OnPageChanged(int index);

    int m_CurrentIndex = 0;
};

/// One dot under its object for each of the shop's pages, the current one filled.
class ScrollRectDots final : public ShopWidget {
public:
    Sprite outlineSprite;
    Sprite circleSprite;
    Vec2 dotSize{32};
    Ref<ScrollRectSwipe> scrollRect;

protected:
    void OnViewModelsReady() override;

private:
    void Refresh();
    Image& AddDot();

    std::vector<Ref<Image>> icons;
};

}  // namespace hh
