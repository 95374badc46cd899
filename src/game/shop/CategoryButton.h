#pragma once

#include "game/shop/ShopWidget.h"

namespace hh {

class Button;
class Text;

/// Opens one category of the shop.
class CategoryButton final : public ShopWidget {
public:
    int categoryId = 0;
    Ref<Button> button;
    Ref<Text> title;

protected:
    void OnViewModelsReady() override;

private:
    void Refresh();
};

/// Shows, under its object, the model of the collectible of one label that is in use as it is created.
class ShopCollectibleViewer final : public ShopWidget {
public:
    int label = 0;

protected:
    void OnViewModelsReady() override;
};

}  // namespace hh
