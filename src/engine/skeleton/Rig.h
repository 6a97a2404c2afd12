#pragma once

// What a skeleton file describes, and the poses it can take. Lengths are points.

#include "engine/base/Transform.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::rig {

constexpr int kNone = -1;

/// Red, green, blue and opacity from 0 to 1; or a key's one or two numbers.
using Values = std::array<float, 4>;

/// Scale, then rotation, then translation.
struct Placement {
    Point position;
    float rotation = 0;
    Point scale{1, 1};

    Transform toTransform() const;
    bool operator==(const Placement&) const = default;
};

/// What a slot shows.
struct Look {
    int attachment = kNone;
    Values color{1, 1, 1, 1};

    bool operator==(const Look&) const = default;
};

struct Pose {
    std::vector<Placement> bones;
    std::vector<Look> slots;

    bool operator==(const Pose&) const = default;
};

struct Slot {
    int bone = kNone;
    bool additive = false;
};

/// A picture on a bone.
struct Attachment {
    Rect region;  // pixels of the atlas, from its top left
    Size size;
    Transform placement;  // of its centre
};

/// The way from one key to the next.
struct Curve {
    enum class Kind { linear, stepped, bezier };

    float progressAt(float time) const;

    Kind kind = Kind::linear;
    Point control1;
    Point control2;
};

struct Key {
    float time = 0;
    Values value{};
    Curve curve;
};

/// One property of one bone or slot over time. It has at least one key.
struct Timeline {
    enum class Property { translate, rotate, scale, color, attachment };

    Values valueAt(float time) const;

    Property property;
    int target;
    std::vector<Key> keys;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
};

/// A picture's place in the skeleton's space, for one pose.
struct Part {
    const Attachment* attachment;
    Transform transform;
    Values color;
    bool additive;
};

struct Rig {
    /// Null for an unknown name.
    const Animation* findAnimation(std::string_view name) const;
    /// Sets what the animation keys, and leaves the rest of the pose.
    void apply(const Animation& animation, float time, Pose& pose) const;
    /// What shows, back to front.
    std::vector<Part> partsOf(const Pose& pose) const;

    Pose setUp;
    std::vector<int> parents;  // of each bone, and always before it
    std::vector<Slot> slots;
    std::vector<Attachment> attachments;
    std::vector<Animation> animations;
};

struct Atlas {
    std::string texture;
    std::map<std::string, Rect> regions;
};

// Both give nothing for a malformed text.
std::optional<Atlas> parseAtlas(std::string_view text);
std::optional<Rig> parseRig(std::string_view text, const Atlas& atlas, float scale);

}  // namespace engine::rig
