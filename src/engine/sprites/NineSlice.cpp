#include "engine/sprites/NineSlice.h"

namespace engine {
namespace {

/// One of the three strips along an axis: where it is shown, in points, and what it shows, in pixels.
struct Strip {
    float start, length;
    float texelStart, texelLength;
};

/// All but `shown` are pixels, counted from the same side.
std::array<Strip, 3> slice(float shown, float picture, float middleStart, float middleLength, float pixelsPerPoint)
{
    const float first = std::clamp(middleStart, 0.0f, picture);
    const float middle = std::clamp(middleLength, 0.0f, picture - first);
    const float last = picture - first - middle;
    const float capScale = first + last > 0 ? std::min(1 / pixelsPerPoint, shown / (first + last)) : 0;
    const float stretched = shown - (first + last) * capScale;
    // Stretching would smear the caps' edge texels far into the middle, so it keeps half a texel away from them.
    const float guard = stretched * pixelsPerPoint > middle + 1 ? std::min(0.5f, middle / 2) : 0;
    return {{{0, first * capScale, 0, first},
             {first * capScale, stretched, first + guard, middle - 2 * guard},
             {shown - last * capScale, last * capScale, first + middle, last}}};
}

}  // namespace

NineSlice* NineSlice::create(const std::string& file, Rect capInsets)
{
    return createWithFrame(SpriteFrame::create(textures().load(file)), capInsets);
}

NineSlice* NineSlice::createWithFrame(const std::string& name, Rect capInsets)
{
    return createWithFrame(frames().get(name), capInsets);
}

NineSlice* NineSlice::createWithFrame(SpriteFrame* frame, Rect capInsets)
{
    auto* nineSlice = make<NineSlice>();
    nineSlice->setFrame(frame);
    nineSlice->setCapInsets(capInsets);
    return nineSlice;
}

void NineSlice::drawPicture(Canvas& canvas, const Transform& transform, const Paint& paint) const
{
    const Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return;
    const Rect region = getFrame()->getRegion();
    const float density = paint.texture->getPixelsPerPoint();
    const Rect middle = capInsets_ == Rect{} ? Rect::around(region.size.center(), region.size / 3)
                                             : Rect{capInsets_.origin * density, capInsets_.size * density};
    const auto columns = slice(size.width, region.size.width, middle.origin.x, middle.size.width, density);
    const auto rows = slice(size.height, region.size.height, middle.origin.y, middle.size.height, density);
    for (const Strip& row : rows)
        for (const Strip& column : columns)
            canvas.drawQuad(
                transform, {column.start, size.height - row.start - row.length, column.length, row.length},
                {region.origin + Point{column.texelStart, row.texelStart}, {column.texelLength, row.texelLength}},
                paint);
}

}  // namespace engine
