#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

/// Operations on lists. A request that does not fit the list is logged and changes nothing.
namespace hh::ExtensionMethodsList {

template <class T>
bool ContainsAll(const std::vector<T>& source, const std::vector<T>& values) {
    return std::ranges::all_of(values,
                               [&](const T& value) { return std::ranges::find(source, value) != source.end(); });
}

template <class T>
int RandomIndex(const std::vector<T>& list) {
    return Random::ClockSeeded().Range(0, static_cast<int>(list.size()));
}

/// The default value for an empty list.
template <class T>
T GetRandomValue(const std::vector<T>& list) {
    return list.empty() ? T{} : list.begin()[RandomIndex(list)];
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (auto item = list.begin(); item != list.end(); ++item) std::iter_swap(item, list.begin() + RandomIndex(list));
}

/// A positive offset brings that many elements from the end to the front.
template <class T>
void Shift(std::vector<T>& list, int offset) {
    if (std::llabs(offset) >= std::ssize(list)) {
        Log::Warning("Can't shift, the list does not have enough elements");
        return;
    }
    std::ranges::rotate(list, (offset > 0 ? list.end() : list.begin()) - offset);
}

template <class T>
void Swap(std::vector<T>& list, std::size_t first, std::size_t second) {
    if (const std::size_t largest = std::max(first, second); largest >= list.size()) {
        Log::Warning("Can't swap indexes, the list is out of range : {} > {}", largest, list.size());
        return;
    }
    std::swap(list[first], list[second]);
}

/// Exchanges two ranges, each given by its first and last index. They may differ in length but not overlap.
template <class T>
void SwapRange(std::vector<T>& list, std::size_t baseFirst, std::size_t baseSecond, std::size_t destFirst,
               std::size_t destSecond) {
    if (const std::size_t largest = std::max({baseFirst, baseSecond, destFirst, destSecond}); largest >= list.size()) {
        Log::Warning("Can't swap index range, the list is out of range : {} > {}", largest, list.size());
        return;
    }
    if (destFirst < baseFirst) {
        std::swap(baseFirst, destFirst);
        std::swap(baseSecond, destSecond);
    }
    if (baseSecond < baseFirst || destSecond < destFirst || destFirst <= baseSecond) {
        Log::Warning("Can't swap index range, baseFirstIndex < baseSecondIndex OR destFirstIndex < destSecondIndex");
        return;
    }
    T* const items = list.data();
    T* const rest = std::rotate(items + baseFirst, items + destFirst, items + destSecond + 1);
    std::rotate(rest, rest + (baseSecond - baseFirst + 1), items + destSecond + 1);
}

}  // namespace hh::ExtensionMethodsList
