/*
 * Runs text through the RC4 keystream and wraps the result in Base64, or undoes the two in reverse
 * order. Each call builds its own state from the key, so no position in the stream carries over to
 * the next call.
 */
#include "toolkit/core/archive/QVEncryptRC4.h"

#include "toolkit/core/archive/QVBase64Encode.h"

#include <cstdint>
#include <numeric>

namespace quorvanti {

std::string QVEncryptRC4::encrypt(std::string_view text, std::string_view key)
{
    return QVBase64Encode::encode(QVEncryptRC4RC4(text, key));
}

std::string QVEncryptRC4::decrypt(std::string_view base64, std::string_view key)
{
    return QVEncryptRC4RC4(QVBase64Encode::decode(base64), key);
}

std::string QVEncryptRC4::QVEncryptRC4RC4(std::string_view bytes, std::string_view key)
{
    if (key.empty())
        return {};

    std::uint8_t state[256];
    std::iota(std::begin(state), std::end(state), 0);
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < std::size(state); ++i) {
        j += state[i] + key[i % key.size()];
        std::swap(state[i], state[j]);
    }

    std::string result(bytes);
    std::uint8_t i = j = 0;
    for (char& byte : result) {
        // The byte-sized i and j wrap from 255 to 0 by themselves, which keeps them within the 256
        // entries.
        j += state[++i];
        std::swap(state[i], state[j]);
        byte ^= state[(state[i] + state[j]) & 255];
    }
    return result;
}

}  // namespace quorvanti
