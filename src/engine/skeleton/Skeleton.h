#pragma once

#include "engine/scene/Node.h"

#include <map>
#include <memory>

namespace engine {

class Texture;

namespace rig {
struct Animation;
struct Pose;
struct Rig;
}  // namespace rig

/// Bones, pictures and animations as read from the package. Any number of skeletons can share one.
class SkeletonData : public Object {
public:
    /// `scale` turns the files' art pixels into points. Null when a file is missing or malformed.
    static SkeletonData* create(const std::string& jsonFile, const std::string& atlasFile, float scale)
    {
        return make<SkeletonData>(jsonFile, atlasFile, scale);
    }
    SkeletonData();
    ~SkeletonData() override;
    bool init(const std::string& jsonFile, const std::string& atlasFile, float scale);

    const std::string& getFileName() const { return fileName_; }
    /// The atlas's picture.
    Texture* getTexture() const { return texture_; }
    const rig::Rig& getRig() const { return *rig_; }

private:
    std::string fileName_;
    RefPtr<Texture> texture_;
    std::unique_ptr<rig::Rig> rig_;
};

/// Pictures on moving bones, drawn around the node's position. It has no content size.
/// Without an animation it shows its set-up pose; a finished animation holds its last.
class Skeleton : public Node {
public:
    /// Null when a file is missing or malformed.
    static Skeleton* create(const std::string& jsonFile, const std::string& atlasFile, float scale)
    {
        return create(SkeletonData::create(jsonFile, atlasFile, scale));
    }
    static Skeleton* create(SkeletonData* data) { return make<Skeleton>(data); }
    Skeleton();
    ~Skeleton() override;
    bool init(SkeletonData* data);

    /// Starts an animation in place of what the track plays and has queued. What a higher track keys overrides the
    /// lower ones. An unknown name changes nothing and counts as missing content.
    void play(std::string_view name, bool loop = false, int track = 0);
    /// Plays an animation when the one before it on the track ends, or has looped to its end.
    void queue(std::string_view name, bool loop = false, int track = 0);
    /// Empties the track: what it keyed goes back to the set-up pose.
    void stop(int track = 0);

    bool hasAnimation(std::string_view name) const;
    /// Seconds at time scale 1; 0 for an unknown name.
    float getAnimationDuration(std::string_view name) const;
    /// What the track plays or holds; empty for nothing.
    std::string getCurrentAnimation(int track = 0) const;

    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = std::max(scale, 0.0f); }

    SkeletonData* getData() const { return data_; }
    /// The box around what shows now, in the node's own space.
    Rect getPoseBox() const;

    void onEnter() override;
    void describe(NodeFacts& facts) const override;

protected:
    void draw(Canvas& canvas, const Transform& transform) override;

private:
    struct Cue {
        const rig::Animation* animation;
        bool loops;
    };
    struct Track {
        std::vector<Cue> cues;  // the first is playing
        float time = 0;

        void advance(float seconds);
        bool isMoving() const;
    };

    const rig::Animation* findOrReport(std::string_view name) const;
    void keepTime();
    void advance(float seconds);
    void updatePose();

    RefPtr<SkeletonData> data_;
    std::map<int, Track> tracks_;
    std::unique_ptr<rig::Pose> pose_;
    float timeScale_ = 1;
};

}  // namespace engine
