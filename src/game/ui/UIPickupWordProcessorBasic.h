#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace hh {

class Image;
class Text;

/// Shows, whenever it is enabled, how much of the bonus word has been collected.
class UIPickupWordProcessorBasic : public Component {
public:
    static constexpr int kGemsPerLetter = 10;

    Ref<Text> WordText;
    /// Optional, like the image.
    Ref<Text> RewardAmtText;
    Ref<Image> RewardFillImage;

    /// The word as rich text, with its first `count` letters in green.
    static std::string HighlightLetters(std::string_view word, int count);

protected:
    void OnEnable() override;
};

}  // namespace hh
