#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace hh {

/// Keeps the `Text` on its object showing the translation of a key.
class LocalizedText : public Component {
public:
    explicit LocalizedText(std::string key = {}) : key(std::move(key)) {}

    std::string key;

protected:
    void OnEnable() override;

private:
    void Refresh();
};

}  // namespace hh
