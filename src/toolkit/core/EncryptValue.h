#pragma once

#include <concepts>
#include <cstdint>

/// A new mask. It does not come from the game's chance, so scoring never shifts a seeded draw.
std::uint64_t nextEncryptionMask();

/// An integer that never lies in memory as itself, so that a memory scanner cannot find it. Use it as a plain one.
template <std::integral T>
class EncryptValue {
public:
    EncryptValue(T value = 0) : key_(static_cast<T>(nextEncryptionMask())), masked_(value ^ key_) {}

    T get() const { return masked_ ^ key_; }
    operator T() const { return get(); }

    // Sums wrap around: a damaged archive may hold any value.
    EncryptValue& operator+=(T amount) { return *this = static_cast<T>(bitsOf(get()) + bitsOf(amount)); }
    EncryptValue& operator-=(T amount) { return *this = static_cast<T>(bitsOf(get()) - bitsOf(amount)); }
    EncryptValue& operator++() { return *this += 1; }
    EncryptValue& operator--() { return *this -= 1; }

private:
    static std::uint64_t bitsOf(T value) { return static_cast<std::uint64_t>(value); }

    T key_;
    T masked_;
};
