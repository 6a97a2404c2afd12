#pragma once

#include "engine/Engine.h"

// What the two catalogues of skeletons share. Screens mostly use the short forms in common_ui/Effects.h.

struct AnimationFile {
    int type;
    const char* base;
};

/// Empty when the type is not listed.
std::string findFileBase(std::span<const AnimationFile> files, int type);
/// Reads "base.json" and "base.atlas"; null for an empty base or unreadable files.
SkeletonData* readSkeleton(const std::string& base);

/// One skeleton of a catalogue, read and kept. `Self` maps a type to its files.
template <class Self, class AnimationType>
class AnimationData : public Object {
public:
    using Type = AnimationType;

    static Self* create(Type type) { return make<Self>(type); }
    bool init(Type type)
    {
        type_ = type;
        skeleton_ = readSkeleton(Self::getAnimationFileName(type));
        return skeleton_;
    }

    Type getAnimationType() const { return type_; }
    SkeletonData* getAnimationSkeletonData() const { return skeleton_; }
    Texture* getAnimationSpAtlas() const { return skeleton_->getTexture(); }

private:
    Type type_{};
    RefPtr<SkeletonData> skeleton_;
};

/// Makes skeleton nodes by number. `Self::checkFishIsAutoRel` says which are read afresh each time.
template <class Self, class Data>
class AnimationCatalogue : public Object {
public:
    using Type = typename Data::Type;

    static Self* sharedInstance() { return shared<Self>(); }

    /// Null for a number without a skeleton, or files that cannot be read.
    Skeleton* createSpinAnimation(Type type)
    {
        if (Self::checkFishIsAutoRel(type))
            return createSpinAnimationAutoRel(type);
        const Data* data = loadSpineAnimationFileInfo(type);
        return data ? Skeleton::create(data->getAnimationSkeletonData()) : nullptr;
    }

    /// Keeps nothing: the picture goes with the first purge after the node.
    Skeleton* createSpinAnimationAutoRel(Type type)
    {
        const Data* data = Data::create(type);
        if (!data)
            return nullptr;
        data->getAnimationSpAtlas()->setReleaseAfterUse(true);
        return Skeleton::create(data->getAnimationSkeletonData());
    }

    /// Plays on track 0, and with `removeAfter` takes the node away after `seconds`. Ignores null.
    static void playSpineAnimation(Skeleton* node, std::string_view name, bool removeAfter, bool loop, float seconds)
    {
        if (!node || name.empty())
            return;
        node->play(name, loop);
        if (removeAfter)
            node->runAfter(seconds, [node] { didPlaySpinAnimation(node); });
    }
    static void didPlaySpinAnimation(Skeleton* node) { node->removeFromParent(); }

    /// Reads a type's files, unless they are kept already, and keeps them.
    Data* loadSpineAnimationFileInfo(Type type)
    {
        RefPtr<Data>& data = kept_[type];
        if (!data)
            data = Data::create(type);
        return data;
    }
    void unloadSpineAnimationFileInfo(Type type) { kept_.erase(type); }
    void unloadAllSpineAnimationFileInfo() { kept_.clear(); }

private:
    std::map<Type, RefPtr<Data>> kept_;
};
