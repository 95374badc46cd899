/*
 * Declares a label bound to the balance of the currency that `CurrencyID` selects, refreshed by
 * storage events.
 */
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/progress/KOBVirtualStorage.h"

namespace hh {

class Text;

/// Shows one balance, and counts its changes up.
class UICurrencyReader : public Component {
public:
    Ref<Text> Amount;
    VirtualAssets::VID CurrencyID{};

protected:
    void OnEnable() override;
    void OnFirstFrame() override { ShowBalance(); }

private:
    void Show(std::int64_t amount);
    void ShowBalance();
    // `balance` already includes `amountAdded`, which is negative for a loss.
    void OnBalanceChanged(const VirtualItem& item, std::int64_t balance, std::int64_t amountAdded);
};

}  // namespace hh
