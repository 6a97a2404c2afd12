/*
 * Turns bytes into Base64 text and back, passing three bytes or four characters at a time through
 * a 24-bit group that is filled from its highest bits down. Both directions write through a
 * pointer into a string sized in advance. Decoding looks characters up in a reverse table built
 * from the alphabet at compile time.
 */
#include "toolkit/core/archive/QVBase64Encode.h"

#include <array>
#include <cstdio>

namespace quorvanti {
namespace {

constexpr char kPad = '=';
constexpr int kBitsPerCharacter = 6;
constexpr int kForeign = -1;

// Indexed by unsigned byte, so bytes from 128 up have an entry too. Whatever is not in the
// alphabet, '=' included, holds kForeign.
constexpr auto kValues = [] {
    std::array<signed char, 256> values{};
    values.fill(kForeign);
    for (signed char value = 0; QVAlphabet[value]; ++value)
        values[QVAlphabet[value]] = value;
    return values;
}();

/// Writes the first bytes of a 24-bit group and returns where the next ones go.
char* putBytes(char* out, unsigned group, int count)
{
    for (int i = 0; i < count; ++i)
        *out++ = static_cast<char>(group >> (16 - 8 * i));
    return out;
}

}  // namespace

std::string QVBase64Encode::encode(std::string_view bytes)
{
    // Four characters for each three bytes begun, all '=' at first. The loop overwrites count + 1
    // of each four, so a single leftover byte gives two characters and keeps "==".
    std::string text((bytes.size() + 2) / 3 * 4, kPad);
    char* out = text.data();
    for (std::size_t start = 0; start < bytes.size(); start += 3, out += 4) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - start);
        unsigned group = 0;
        for (std::size_t i = 0; i < count; ++i)
            group |= static_cast<unsigned char>(bytes[start + i]) << (16 - 8 * i);
        for (std::size_t i = 0; i <= count; ++i)
            out[i] = QVAlphabet[group >> (18 - kBitsPerCharacter * i) & 63];
    }
    return text;
}

std::optional<std::string> QVBase64Encode::decodeBase64(std::string_view text)
{
    // Every character in the alphabet gives six bits; the others give nothing.
    std::string bytes(text.size() / 4 * 3 + 2, '\0');
    char* out = bytes.data();
    const std::size_t padding = text.find(kPad);
    unsigned group = 0;
    int pending = 0;
    for (const unsigned char c : text.substr(0, padding)) {
        if (kValues[c] == kForeign)
            continue;
        group |= kValues[c] << (18 - kBitsPerCharacter * pending);
        if (++pending == 4) {
            out = putBytes(out, group, 3);
            group = pending = 0;
        }
    }

    if (padding != text.npos && pending == 1) {
        std::fputs("base64Decode: encoding incomplete: at least 2 bits missing\n", stderr);
        return std::nullopt;
    }
    // Two characters hold one whole byte and three hold two; the bits left over are dropped.
    if (padding != text.npos && pending > 1)
        out = putBytes(out, group, pending - 1);
    bytes.resize(out - bytes.data());
    return bytes;
}

std::string QVBase64Encode::decode(std::string_view text)
{
    if (auto bytes = decodeBase64(text))
        return std::move(*bytes);
    std::puts("Base64Utils: error decoding");
    return {};
}

}  // namespace quorvanti
