/*
 * Picks the figure for the standard or the tall layout and converts it from art pixels to design
 * points.
 */
#include "toolkit/core/resolution/QVRes.h"

namespace {

template <class T>
T inPoints(T standard, T tall)
{
    // One divisor does for both layouts, because 768x1280 and 768x1536 have the same content
    // scale, 1.6: 160 pixels become 100 points.
    return (isTallLayout() ? tall : standard) / QVResolutionHelper::getFitContentScale(kQVResolution768x1280);
}

}  // namespace

bool isTallLayout()
{
    return QVResolutionHelper::sharedResolutionHelper()->getFitResolutionType() == kQVFitResolution480x960;
}

Point resPoint(Point standard, Point tall)
{
    return inPoints(standard, tall);
}

Point resPoint(Point both)
{
    return resPoint(both, both);
}

Size resSize(Size standard, Size tall)
{
    return inPoints(standard, tall);
}

Size resSize(Size both)
{
    return resSize(both, both);
}

Rect resRect(const Rect& standard, const Rect& tall)
{
    return {resPoint(standard.origin, tall.origin), resSize(standard.size, tall.size)};
}

Rect resRect(const Rect& both)
{
    return resRect(both, both);
}

float resNumber(float standard, float tall)
{
    return inPoints(standard, tall);
}

float resNumber(float both)
{
    return resNumber(both, both);
}
