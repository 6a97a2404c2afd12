/*
 * Fits the screen to one of the supported resolutions and keeps the outcome as a resolution, its
 * family and its content scale. The resolution decides the art folder, the family the design size,
 * and the scale the pixels to a point. Setting the supported list starts the fit with the frame
 * size of that moment: an exact size wins, then the nearest shape, then the nearest size. If
 * nothing fits, the earlier outcome stays.
 */
#include "toolkit/core/resolution/QVResolutionHelper.h"

#include "engine/scene/Stage.h"

namespace quorvanti {
namespace {

struct ResolutionFacts {
    QVResolutionType type;
    Size size;
    QVFitResolutionType family;
    float contentScale;
    const char* folder;
};

// Sizes are upright; `getSizeFromType` turns them for a wide frame. The first row also answers for
// a type that is not listed.
constexpr ResolutionFacts kResolutions[] = {
    {kQVResolution480x800, {480, 800}, kQVFitResolution480x800, 1, "480x800"},
    {kQVResolution480x960, {480, 960}, kQVFitResolution480x960, 1, "480x960"},
    {kQVResolution6, {480, 800}, kQVFitResolution480x800, 1.6f, "480x800"},
    {kQVResolution768x1280, {768, 1280}, kQVFitResolution480x800, 1.6f, "768x1280"},
    {kQVResolution768x1536, {768, 1536}, kQVFitResolution480x960, 1.6f, "768x1536"},
    {kQVResolution768x1024, {768, 1024}, kQVFitResolution768x1024, 2, "768x1024"},
    {kQVResolution1536x2048, {1536, 2048}, kQVFitResolution768x1024, 2, "1536x2048"},
};

struct HeightRange {
    float least;
    float most;
};
constexpr HeightRange kStandardHeights{800, 873};
constexpr HeightRange kTallHeights{874, 1040};

/// Aspect ratios that differ by less count as one shape.
constexpr float kSameShape = 0.0012f;

const ResolutionFacts& factsOf(QVResolutionType type)
{
    const auto* found = std::ranges::find(kResolutions, type, &ResolutionFacts::type);
    // The row returned may belong to another type, so a caller that must know compares `type`.
    return found != std::end(kResolutions) ? *found : kResolutions[0];
}

bool isNearerInSize(QVResolutionType candidate, QVResolutionType choice, Size frame)
{
    const auto isNearer = [&](float Size::*side) {
        const auto gap = [&](QVResolutionType type) {
            return std::abs(std::trunc(QVResolution::getSizeFromType(type).*side - frame.*side));
        };
        return gap(candidate) < gap(choice);
    };
    // One nearer side is enough. If a candidate is nearer in width but further in height, it still
    // replaces the choice, so the order of the supported list can decide.
    return isNearer(&Size::width) || isNearer(&Size::height);
}

RefVector<QVResolution> resolutionsOf(DegbugPlatform platform)
{
    switch (platform) {
    case kDebugPlatformPhone:
    case kDebugPlatformAndroid:
    case kDebugPlatformTallPhone:
        return {QVResolution::create(kQVResolution768x1280), QVResolution::create(kQVResolution768x1536)};
    case kDebugPlatformTablet:
        return {QVResolution::create(kQVResolution768x1024), QVResolution::create(kQVResolution1536x2048)};
    case kDebugPlatformSmallPhone:
        return {QVResolution::create(kQVResolution480x800)};
    }
    // A platform without a case supports nothing, and the fit then changes nothing.
    return {};
}

}  // namespace

Size QVResolution::getSizeFromType(QVResolutionType type)
{
    const Size size = factsOf(type).size;
    return QVResolutionHelper::isLandscapeOrientation() ? Size{size.height, size.width} : size;
}

std::string QVResolution::getDefaultSearchPath(QVResolutionType type)
{
    return factsOf(type).folder;
}

Size QVResolutionHelper::getFrameSize()
{
    return stage().getFrameSize();
}

bool QVResolutionHelper::isLandscapeOrientation()
{
    return getFrameSize().width > getFrameSize().height;
}

Size QVResolutionHelper::getDesignResolution() const
{
    // The cast relies on each family having the same number as the resolution that gives its size.
    Size size = QVResolution::getSizeFromType(static_cast<QVResolutionType>(fitResolutionType_));
    const Size frame = getFrameSize();
    // The 768x1024 family has a fixed size. The width check keeps the division below from dividing
    // by zero.
    if (fitResolutionType_ == kQVFitResolution768x1024 || frame.width <= 0)
        return size;
    const HeightRange heights = fitResolutionType_ == kQVFitResolution480x800 ? kStandardHeights : kTallHeights;
    // The height follows the frame's shape within the family's limits. From a width of 480, a
    // 1080x1920 frame gives 853 in the standard family, and a 1080x2400 frame gives 1067 in the
    // tall one, which is held at 1040.
    size.height = std::clamp(size.width * frame.height / frame.width, heights.least, heights.most);
    return size;
}

std::string QVResolutionHelper::getSearchPatch() const
{
    const auto folder = searchPaths_.find(resolutionType_);
    return folder != searchPaths_.end() ? folder->second : QVResolution::getDefaultSearchPath(resolutionType_);
}

void QVResolutionHelper::setSearchPath(const std::string& folder, QVResolutionType type)
{
    // An empty folder does not undo an earlier one.
    if (!folder.empty())
        searchPaths_[type] = folder;
}

void QVResolutionHelper::setSupportResolutions(RefVector<QVResolution> resolutions)
{
    supportResolutions_ = std::move(resolutions);
    fitResolution(getFrameSize());
}

void QVResolutionHelper::setDebugResolutions(DegbugPlatform platform)
{
    setSupportResolutions(resolutionsOf(platform));
}

bool QVResolutionHelper::isSupportResolution(const QVResolution* resolution) const
{
    return resolution && isSupportResolutionType(resolution->getResolutionType());
}

bool QVResolutionHelper::isSupportResolutionType(QVResolutionType type) const
{
    return std::ranges::count(supportResolutions_, type, &QVResolution::getResolutionType) > 0;
}

void QVResolutionHelper::fitResolution(Size frame)
{
    const auto exact = std::ranges::find(supportResolutions_, frame, &QVResolution::getResolutionSize);
    if (exact != supportResolutions_.end())
        return fitResolution((*exact)->getResolutionType());

    std::optional<QVResolutionType> choice;
    for (const QVResolutionType candidate : nearestInShape(frame)) {
        // The first candidate is taken as it comes; later ones have to be nearer in size to
        // replace it.
        if (!choice || isNearerInSize(candidate, *choice, frame))
            choice = candidate;
    }
    if (choice)
        fitResolution(*choice);
}

std::vector<QVResolutionType> QVResolutionHelper::nearestInShape(Size frame) const
{
    std::vector<QVResolutionType> nearest;
    float best = 0;
    for (const QVResolution* resolution : supportResolutions_) {
        const Size size = resolution->getResolutionSize();
        // A 1080x1920 frame has the ratio 0.5625. That is 0.0375 from 768x1280 and 0.0625 from
        // 768x1536, so the former is nearer.
        const float distance = std::abs(frame.width / frame.height - size.width / size.height);
        // Equal shapes are tested first, so that 480x800 and 768x1280, both 0.6, are gathered
        // together and left for the size to decide. `best` stays that of the first of them.
        if (!nearest.empty() && std::abs(best - distance) < kSameShape) {
            nearest.push_back(resolution->getResolutionType());
        } else if (nearest.empty() || distance < best) {
            nearest = {resolution->getResolutionType()};
            best = distance;
        }
    }
    return nearest;
}

void QVResolutionHelper::fitResolution(QVResolutionType type)
{
    const ResolutionFacts& facts = factsOf(type);
    // A type missing from the table would otherwise take the first row's facts. kQVResolution6 has
    // facts to ask for but is never chosen as the fit.
    if (facts.type != type || type == kQVResolution6)
        return;
    resolutionType_ = type;
    fitResolutionType_ = facts.family;
    fitContentScale_ = facts.contentScale;
}

QVFitResolutionType QVResolutionHelper::getFitResolutionType(QVResolutionType type)
{
    return factsOf(type).family;
}

float QVResolutionHelper::getFitContentScale(QVResolutionType type)
{
    return factsOf(type).contentScale;
}

float QVResolutionHelper::getAlertScaleForResolution()
{
    constexpr float kCrampedHeight = 750;
    const bool isStandard = sharedResolutionHelper()->fitResolutionType_ == kQVFitResolution480x800;
    // Alerts shrink only in the standard family, and only below the limit: a height of exactly 750
    // still gives 1.
    return isStandard && windowSize().height < kCrampedHeight ? 0.9f : 1;
}

bool QVResolutionHelper::isFriendFitResolution(QVFitResolutionType family) const
{
    return family == kQVFitResolution480x800 && fitResolutionType_ == family;
}

}  // namespace quorvanti
