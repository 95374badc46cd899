#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hh {

/// A mono sound at the mixer's rate.
struct AudioClip {
    /// From a resource path without its ".wav", such as "Audio/UIClick"; null if there is no such file. Clips stay
    /// loaded until the application ends.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);

    float Seconds() const;
    /// From -1 to 1.
    float Sample(std::size_t index) const { return static_cast<float>(samples[index]) / 32768; }

    std::string name;                   // the path's last part
    std::vector<std::int16_t> samples;  // as the file holds them, at half the memory of floats
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace hh
