#pragma once

#include "packages/structure/View.h"

namespace hh {

class CanvasGroup;

/// A view that fades through the `CanvasGroup` on its object, and lets the pointer pass while it is not shown.
class CanvasView : public View {
public:
    /// Adds one if the object has none.
    CanvasGroup& GetCanvasGroup() const;

    void SetVisibility(bool isVisible) override;
    float Alpha() const override;
    void SetAlpha(float alpha) override;

protected:
    void OnInitialization(FabricRetailer& /*retailer*/) override {}
    void OnViewModelsReady() override {}
};

}  // namespace hh
