/*
 * Loads skeleton files and plays their animations as a scene node. SkeletonData takes its rig from
 * a shared store of parsed files, and Skeleton keeps numbered tracks, each a queue of cues with
 * the time of the first. After a track's time or first cue changes, updatePose must rebuild pose_,
 * which draw and getPoseBox read. The clock drives advance while some track moves, and is dropped
 * once none does.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/base/MissingContent.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Shared.h"
#include "engine/io/Files.h"
#include "engine/render/Canvas.h"
#include "engine/skeleton/Rig.h"

namespace engine {
namespace {

constexpr std::string_view kClockKey = "skeleton clock";

Color toColor(const rig::Values& fractions)
{
    // Clamped because a Bezier curve can overshoot its keys. Adding a half rounds to the nearest:
    // 0.5 becomes 127.5 + 0.5 = 128.
    const auto channel = [&](int i) { return static_cast<int>(std::clamp(fractions[i], 0.0f, 1.0f) * 255 + 0.5f); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Rect quadOf(const rig::Part& part)
{
    // Drawing and getPoseBox share this quad, so the box fits what is drawn.
    return Rect::around({}, part.attachment->size);
}

/// What has been read so far. A rig is small beside its picture, and slow to parse.
struct ReadRigs {
    struct Entry {
        std::optional<rig::Rig> rig;
        std::string textureFile;
    };
    // The scale belongs to the key because parseRig works it into the rig's lengths.
    std::map<std::tuple<std::string, std::string, float>, Entry> entries;
};

ReadRigs::Entry readRig(const std::string& jsonFile, const std::string& atlasFile, float scale)
{
    // The atlas comes first, since the rig's attachments look up their regions in it.
    const std::optional<rig::Atlas> atlas = rig::parseAtlas(files().read(atlasFile).value_or(""));
    std::optional<rig::Rig> rig;
    if (atlas)
        rig = rig::parseRig(files().read(jsonFile).value_or(""), *atlas, scale);
    if (!rig) {
        reportMissing("skeleton", atlas ? jsonFile : atlasFile);
        return {};
    }
    return {std::move(rig), siblingFile(atlasFile, atlas->texture)};
}

}  // namespace

// Defined here, where rig::Rig is complete; the header only declares it, and unique_ptr needs the
// whole type to delete it.
SkeletonData::SkeletonData() = default;
SkeletonData::~SkeletonData() = default;

bool SkeletonData::init(const std::string& jsonFile, const std::string& atlasFile, float scale)
{
    // A new key makes an empty entry. A failed read leaves it without a rig, so the next call
    // tries again.
    ReadRigs::Entry& read = shared<ReadRigs>()->entries[{jsonFile, atlasFile, scale}];
    if (!read.rig)
        read = readRig(jsonFile, atlasFile, scale);
    if (!read.rig)
        return false;
    fileName_ = jsonFile;
    // Each SkeletonData has its own copy. Cues point to animations inside it, so it must stay in
    // place while skeletons play.
    rig_ = std::make_unique<rig::Rig>(*read.rig);
    texture_ = textures().load(read.textureFile);
    return texture_;
}

void Skeleton::Track::advance(float seconds)
{
    time += seconds;
    // One long step can finish several cues, and what is left over carries on: at 1.2 s, a cue of
    // 1 s gives way to the next at 0.2 s. The last cue is never removed, so front stays valid.
    while (cues.size() > 1 && time >= cues.front().animation->duration - kTimeTolerance) {
        // Within the tolerance the difference can fall just below zero.
        time = std::max(0.0f, time - cues.front().animation->duration);
        cues.erase(cues.begin());
    }
    const float duration = cues.front().animation->duration;
    // Only a looping cue with nothing queued behind it wraps; otherwise the time stops at the end.
    // A duration of 0 must not reach fmod, which would give NaN.
    time =
        cues.front().loops && cues.size() == 1 && duration > 0 ? std::fmod(time, duration) : std::min(time, duration);
}

bool Skeleton::Track::isMoving() const
{
    // Wrapping keeps a looping cue's time below its duration, so it moves for ever, while a lone
    // cue of duration 0 never does.
    return cues.size() > 1 || time < cues.front().animation->duration;
}

Skeleton::Skeleton() = default;
Skeleton::~Skeleton() = default;

bool Skeleton::init(SkeletonData* data)
{
    if (!data)
        return false;
    data_ = data;
    pose_ = std::make_unique<rig::Pose>(data->getRig().setUp);
    setCascadeColorEnabled(true);
    return true;
}

const rig::Animation* Skeleton::findOrReport(std::string_view name) const
{
    const rig::Animation* animation = data_->getRig().findAnimation(name);
    if (!animation)
        reportMissing("animation", data_->getFileName() + " " + std::string(name));
    return animation;
}

void Skeleton::play(std::string_view name, bool loop, int track)
{
    if (const rig::Animation* animation = findOrReport(name)) {
        // The new track drops queued cues and starts at time 0.
        tracks_[track] = {{{animation, loop}}};
        updatePose();
        keepTime();
    }
}

void Skeleton::queue(std::string_view name, bool loop, int track)
{
    const auto playing = tracks_.find(track);
    if (playing == tracks_.end() || !playing->second.isMoving())
        play(name, loop, track);
    else if (const rig::Animation* animation = findOrReport(name))
        playing->second.cues.push_back({animation, loop});
}

void Skeleton::stop(int track)
{
    // The clock is left alone; if nothing else moves, its next tick ends it.
    tracks_.erase(track);
    updatePose();
}

bool Skeleton::hasAnimation(std::string_view name) const
{
    return data_->getRig().findAnimation(name);
}

float Skeleton::getAnimationDuration(std::string_view name) const
{
    const rig::Animation* animation = data_->getRig().findAnimation(name);
    return animation ? animation->duration : 0;
}

std::string Skeleton::getCurrentAnimation(int track) const
{
    const auto playing = tracks_.find(track);
    return playing == tracks_.end() ? "" : playing->second.cues.front().animation->name;
}

void Skeleton::onEnter()
{
    // Removal ends a node's timers, but a skeleton that is added again goes on where it was.
    keepTime();
}

void Skeleton::keepTime()
{
    if (std::ranges::any_of(tracks_, [](const auto& entry) { return entry.second.isMoving(); }))
        schedule(kClockKey, 0, [this](float seconds) { advance(seconds); });
    else
        unschedule(kClockKey);
}

void Skeleton::advance(float seconds)
{
    bool isMoving = false;
    for (auto& [index, track] : tracks_) {
        track.advance(seconds * timeScale_);
        isMoving |= track.isMoving();
    }
    // Comes before the clock is dropped, so the final pose is still reached.
    updatePose();
    if (!isMoving)
        unschedule(kClockKey);
}

void Skeleton::updatePose()
{
    const rig::Rig& rig = data_->getRig();
    rig::Pose pose = rig.setUp;
    // The map goes from low track numbers to high, which lets a higher track override the lower
    // ones.
    for (const auto& [index, track] : tracks_)
        rig.apply(*track.cues.front().animation, track.time, pose);
    change(*pose_, pose);
}

Rect Skeleton::getPoseBox() const
{
    // Starting from an empty box instead would wrongly draw the origin into the union.
    std::optional<Rect> whole;
    for (const rig::Part& part : data_->getRig().partsOf(*pose_)) {
        const Rect box = part.transform.apply(quadOf(part));
        whole = whole ? whole->united(box) : box;
    }
    return whole.value_or(Rect{});
}

void Skeleton::describe(NodeFacts& facts) const
{
    facts.frame = data_->getFileName();
}

void Skeleton::draw(Canvas& canvas, const Transform& transform)
{
    const Color tint = getDisplayedColor();
    for (const rig::Part& part : data_->getRig().partsOf(*pose_)) {
        const Paint paint{data_->getTexture(), tint * toColor(part.color),
                          part.additive ? Blend::additive : Blend::normal};
        // The part's transform places the quad in the skeleton's space, then the node's transform
        // places that on the canvas.
        canvas.drawQuad(transform * part.transform, quadOf(part), part.attachment->region, paint);
    }
}

}  // namespace engine
