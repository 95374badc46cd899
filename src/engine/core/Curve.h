#pragma once

#include <initializer_list>
#include <vector>

namespace hh {

/// A value keyframed over time. It holds its first and last value outside the keys, and is 0 without keys.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    /// `Smooth` passes through every key without overshooting any, and eases out of the first and into the last.
    enum class Shape { Linear, Smooth };

    Curve() = default;
    /// Keys must be in rising time.
    Curve(std::initializer_list<Key> keys, Shape shape = Shape::Linear) : m_Keys(keys), m_Shape(shape) {}
    explicit Curve(std::vector<Key> keys, Shape shape = Shape::Linear) : m_Keys(std::move(keys)), m_Shape(shape) {}

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_Keys; }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> m_Keys;
    Shape m_Shape = Shape::Linear;
};

}  // namespace hh
