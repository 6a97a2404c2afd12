#pragma once

#include "engine/Base.h"

namespace quorvanti {

/// Cuts texts into pieces.
class QVStringUtil {
public:
    using Pieces = std::vector<std::string>;

    /// Every piece, as a view into the text. An empty separator leaves the text whole.
    static std::vector<std::string_view> views(std::string_view text, std::string_view separator);
    /// Drops empty pieces. An empty separator leaves the text whole.
    static Pieces componentsSeparatedByString(std::string_view text, std::string_view separator);
    /// Puts `emptyPiece` for each empty piece. An empty text or separator gives no pieces.
    static Pieces split(std::string_view text, std::string_view separator, std::string_view emptyPiece = {});

    static void replaceStringWithString(std::string& text, std::string_view target, std::string_view replacement);
    static std::string stringByReplacingOccurrencesOfString(std::string_view text, std::string_view target,
                                                            std::string_view replacement);

    /// Reads "{1,2}"; anything else is the origin.
    static Point Vec2FromString(std::string_view text);
    /// Reads "{{1,2},{3,4}}"; anything else is the zero rectangle.
    static Rect RectFromString(std::string_view text);
    /// The two pieces of "{a,b}"; false and none for anything else.
    static bool splitWithFormString(std::string_view text, Pieces& pieces);
    /// Appends every piece, also the empty ones.
    static void splitStr(std::string_view text, std::string_view separator, Pieces& pieces);
};

}  // namespace quorvanti

using quorvanti::QVStringUtil;
