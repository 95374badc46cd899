#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace hh {

/// Puts a key's translation into its object's `Text` whenever it is shown.
class UILocalizedText : public Component {
public:
    explicit UILocalizedText(std::string key) : key(std::move(key)) {}

    std::string key;

protected:
    void OnEnable() override;
};

}  // namespace hh
