/*
 * Finds the file base listed for a type, the first entry winning if there are two, and reads its
 * skeleton at the scale set in `GameConfig`.
 */
#include "common_ui/animations/AnimationCatalogue.h"

#include "model/GameConfig.h"

std::string findFileBase(std::span<const AnimationFile> files, int type)
{
    const auto found = std::ranges::find(files, type, &AnimationFile::type);
    return found == files.end() ? "" : found->base;
}

SkeletonData* readSkeleton(const std::string& base)
{
    if (base.empty())
        return nullptr;
    return SkeletonData::create(base + ".json", base + ".atlas", GameConfig::sharedGameConfig()->getAnimationScale());
}
