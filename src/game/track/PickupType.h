#pragma once

namespace hh {

enum class PickupType { Diamond, Coin };

}  // namespace hh
