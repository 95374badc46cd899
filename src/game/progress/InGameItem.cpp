#include "game/progress/InGameItem.h"

#include "packages/localization/Localization.h"

namespace hh {

std::string InGameItem::DisplayName() const { return m_NameKey.empty() ? std::string() : Translate(m_NameKey); }

}  // namespace hh
