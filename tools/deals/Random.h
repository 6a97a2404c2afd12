#pragma once

#include <cstdint>
#include <utility>

namespace deals {

/// Spreads every bit of a number over all the others.
constexpr std::uint64_t scramble(std::uint64_t bits)
{
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

/// The standard library's distributions differ between vendors; a seed must give the same tables everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(scramble(seed)) {}

    std::uint64_t next() { return scramble(state_ += 0x9e3779b97f4a7c15); }
    int below(int bound) { return static_cast<int>((next() >> 32) * bound >> 32); }

    void shuffle(auto& items)
    {
        for (int left = static_cast<int>(items.size()); left > 1; --left)
            std::swap(items[left - 1], items[below(left)]);
    }

private:
    std::uint64_t state_;
};

}  // namespace deals
