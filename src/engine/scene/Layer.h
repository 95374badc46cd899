#pragma once

#include <cstdint>
#include <initializer_list>

namespace hh {

/// What kind of thing an object is to the physics. The game names the values, 0 to 31; objects start on 0.
enum class Layer : std::uint8_t {};

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) m_Bits |= 1u << static_cast<unsigned>(layer);
    }

    static constexpr LayerMask All() {
        LayerMask mask;
        mask.m_Bits = ~0u;
        return mask;
    }

    constexpr bool Contains(Layer layer) const { return (m_Bits >> static_cast<unsigned>(layer) & 1u) != 0; }
    constexpr std::uint32_t Bits() const { return m_Bits; }

private:
    std::uint32_t m_Bits = 0;
};

}  // namespace hh
