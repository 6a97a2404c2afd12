/*
 * Cutting and replacing rest on views, which finds the pieces without copying; other methods copy
 * them into strings, filter them or join them again. Points and rectangles are read through
 * splitWithFormString, which checks the braces and the comma before leadingDouble reads the
 * halves.
 */
#include "toolkit/core/QVStringUtil.h"

#include "toolkit/core/NumberText.h"

namespace quorvanti {
namespace {

std::optional<Point> readPair(std::string_view text)
{
    QVStringUtil::Pieces pieces;
    if (!QVStringUtil::splitWithFormString(text, pieces))
        return std::nullopt;
    return Point{leadingDouble(pieces[0]), leadingDouble(pieces[1])};
}

}  // namespace

std::vector<std::string_view> QVStringUtil::views(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    // The separator is tested first, since find would match an empty one at 0 without end.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest is always added, so there is at least one piece: "a," gives "a" and "", and an
    // empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

QVStringUtil::Pieces QVStringUtil::componentsSeparatedByString(std::string_view text, std::string_view separator)
{
    Pieces pieces;
    splitStr(text, separator, pieces);
    std::erase(pieces, "");
    return pieces;
}

QVStringUtil::Pieces QVStringUtil::split(std::string_view text, std::string_view separator, std::string_view emptyPiece)
{
    Pieces pieces;
    if (text.empty() || separator.empty())
        return pieces;
    for (std::string_view piece : views(text, separator))
        pieces.emplace_back(piece.empty() ? emptyPiece : piece);
    return pieces;
}

void QVStringUtil::splitStr(std::string_view text, std::string_view separator, Pieces& pieces)
{
    for (std::string_view piece : views(text, separator))
        pieces.emplace_back(piece);
}

void QVStringUtil::replaceStringWithString(std::string& text, std::string_view target, std::string_view replacement)
{
    // The result is complete before it is assigned, so the views into the text stay valid while
    // they are read.
    text = stringByReplacingOccurrencesOfString(text, target, replacement);
}

std::string QVStringUtil::stringByReplacingOccurrencesOfString(std::string_view text, std::string_view target,
                                                               std::string_view replacement)
{
    const auto pieces = views(text, target);
    // views never returns an empty list, so front() exists. The replacement is not searched again
    // and may contain the target.
    std::string replaced(pieces.front());
    for (std::size_t i = 1; i < pieces.size(); ++i)
        replaced.append(replacement).append(pieces[i]);
    return replaced;
}

Point QVStringUtil::Vec2FromString(std::string_view text)
{
    return readPair(text).value_or(Point{});
}

Rect QVStringUtil::RectFromString(std::string_view text)
{
    const std::size_t open = text.find('{');
    const std::size_t close = text.rfind('}');
    if (open == text.npos || close == text.npos || close < open)
        return {};
    const std::string_view pairs = text.substr(open + 1, close - open - 1);
    // Starting at the first closing brace skips the comma inside the first pair: "{1,2},{3,4}" is
    // cut into "{1,2}" and "{3,4}".
    const std::size_t comma = pairs.find(',', pairs.find('}'));
    if (comma == pairs.npos)
        return {};
    const auto origin = readPair(pairs.substr(0, comma));
    const auto size = readPair(pairs.substr(comma + 1));
    return origin && size ? Rect{*origin, {size->x, size->y}} : Rect{};
}

bool QVStringUtil::splitWithFormString(std::string_view text, Pieces& pieces)
{
    // Clearing first means that a failure leaves no old pieces, but also that the text must not
    // point into them.
    pieces.clear();
    const std::size_t open = text.find('{');
    const std::size_t close = text.find('}');
    if (open == text.npos || close == text.npos || close < open)
        return false;
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const auto halves = views(inside, ",");
    // An inner brace, as in "{{1,2}", a third part or an empty half is refused. Whether the halves
    // are numbers is not checked.
    if (inside.find('{') != inside.npos || halves.size() != 2 || halves[0].empty() || halves[1].empty())
        return false;
    pieces.assign(halves.begin(), halves.end());
    return true;
}

}  // namespace quorvanti
