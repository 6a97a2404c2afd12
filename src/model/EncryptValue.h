#pragma once

#include <concepts>

/// A fresh mask. It has a generator of its own, so that scoring does not shift the game's seeded draws.
unsigned nextEncryptKey();

/// A number that never lies in memory in plain form, which keeps it from memory editors. Use it as a T.
template <std::integral T>
class EncryptValue {
public:
    EncryptValue(T value = 0) : key_(static_cast<T>(nextEncryptKey())), masked_(value ^ key_) {}

    T getValue() const { return masked_ ^ key_; }
    operator T() const { return getValue(); }

    EncryptValue& operator+=(T amount) { return *this = getValue() + amount; }
    EncryptValue& operator-=(T amount) { return *this = getValue() - amount; }

private:
    T key_;
    T masked_;
};
