#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "core/math.h"

namespace tembarol {

/// A seedable random source that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From 0 up to, but not including, `count`; 0 when `count` is not positive.
    int below(int count) { return count > 0 ? static_cast<int>(next() % static_cast<std::uint64_t>(count)) : 0; }
    /// From `low` to `high`, both included; `low` when `high` is below it. Any two ints will do.
    int between(int low, int high) {
        if (high < low) return low;
        const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
        return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
    }
    /// From 0 up to 1.
    float value() { return static_cast<float>(next() >> 40) / (1 << 24); }
    float range(float low, float high) { return low + (high - low) * value(); }
    bool chance(float probability) { return value() < probability; }
    Vec2 insideCircle() {
        const float radius = std::sqrt(value());
        return direction(range(0, 360)) * radius;
    }
    Vec3 onSphere() {
        const float z = range(-1, 1);
        return {direction(range(0, 360)) * std::sqrt(1 - z * z), z};
    }

    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[between(0, i)]);
    }

private:
    // SplitMix64.
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

/// The element at a uniformly drawn index of a list that is not empty.
template <class List>
decltype(auto) RandomElement(List& list, Random& random) {
    if (std::empty(list)) throw std::out_of_range("RandomElement of an empty list");
    return list[random.below(static_cast<int>(std::size(list)))];
}

}  // namespace tembarol
