#pragma once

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

    std::string name;  // the path's last part
    std::vector<float> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace hh
