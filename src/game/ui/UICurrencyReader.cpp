/*
 * Shows the balance of one currency and animates its changes. Enabling the object subscribes to
 * balance updates and storage start-up, then shows the stored value; an update of this currency
 * replaces any running count with a new one.
 */
#include "game/ui/UICurrencyReader.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace hh {

namespace {

constexpr float kCountSeconds = 0.7f;

}  // namespace

void UICurrencyReader::OnEnable() {
    Listen(VirtualItem::onItemBalanceUpdated, &UICurrencyReader::OnBalanceChanged);
    Listen(VirtualStorage::onVirtualStorageInit, &UICurrencyReader::ShowBalance);
    ShowBalance();
}

void UICurrencyReader::Show(std::int64_t amount) { Amount->text = std::to_string(amount); }

void UICurrencyReader::ShowBalance() {
    Tween::CancelAll(Amount->Object());
    Show(VirtualStorage::GetItemBalance(VirtualAssets::GetVIDString(CurrencyID)));
}

void UICurrencyReader::OnBalanceChanged(const VirtualItem& item, std::int64_t balance, std::int64_t amountAdded) {
    if (item.ItemID() != VirtualAssets::GetVIDString(CurrencyID)) {
        ShowBalance();
        return;
    }
    // Counted as what is still to come, so that the last value is the exact balance however large it is.
    Tween::CancelAll(Amount->Object());
    Tween::Value(Amount->Object(), 1, 0, kCountSeconds,
                 [this, balance, amountAdded](float toCome) {
                     // With a balance of 150 after a gain of 100, `toCome` runs from 1 to 0 and
                     // the text from 50 through 100 to 150. Rounding down holds a gain below the
                     // balance until the end.
                     const double behind = std::floor(-static_cast<double>(amountAdded) * toCome);
                     Show(SaturatingAdd(balance, SaturatingCast<std::int64_t>(behind)));
                 })
        .SetEase(Ease::OutSine)
        .Unscaled();
}

}  // namespace hh
