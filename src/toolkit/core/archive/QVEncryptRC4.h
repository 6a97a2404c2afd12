#pragma once

#include <string>
#include <string_view>

namespace quorvanti {

/// The RC4 stream cipher, with Base64 around it. It keeps casual eyes out of a file, and no more.
class QVEncryptRC4 {
public:
    static std::string encrypt(std::string_view text, std::string_view key);
    /// Empty when the Base64 does not decode.
    static std::string decrypt(std::string_view base64, std::string_view key);

    /// Enciphers or deciphers: they are the same. An empty key gives nothing.
    static std::string QVEncryptRC4RC4(std::string_view bytes, std::string_view key);
};

}  // namespace quorvanti

using quorvanti::QVEncryptRC4;
