#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvanti {

inline constexpr char QVAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

class QVBase64Encode {
public:
    static std::string encode(std::string_view bytes);
    /// Skips foreign bytes, stops at the first '=' and drops an unpadded last group.
    /// Nothing when a lone character stands before the padding.
    static std::optional<std::string> decodeBase64(std::string_view text);
    /// The same, but an error is logged and gives no bytes.
    static std::string decode(std::string_view text);
};

}  // namespace quorvanti

using quorvanti::QVBase64Encode;
