/*
 * Parses atlas and skeleton JSON into the structures that Rig works on. RigReader goes through
 * bones, attachments, slots and animations in that order, because the later sections refer by name
 * to the earlier ones, and Names turns those names into the indexes the rig uses. A fault throws
 * from wherever it is found and is caught only in parseAtlas and parseRig, so a half-read result
 * never gets out. Positions and sizes are multiplied by the scale on the way in; rotations, scale
 * factors and atlas regions stay as written.
 */
#include "engine/skeleton/Rig.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace engine::rig {
namespace {

using Json = nlohmann::json;
using Property = Timeline::Property;

constexpr double kLargestNumber = 1e6;

// A fault anywhere in a file throws; the two parse operations turn that into "nothing".
void require(bool condition)
{
    if (!condition)
        throw std::invalid_argument("malformed skeleton");
}

float toNumber(const Json& json)
{
    const double value = json.get<double>();
    // Checked as a double, before the narrowing, since a number such as 1e300 does not fit a
    // float.
    require(std::abs(value) <= kLargestNumber);
    return static_cast<float>(value);
}

float number(const Json& object, const char* name, float absent = 0)
{
    // Only a missing field takes the default; a null or a string makes the conversion throw.
    return object.contains(name) ? toNumber(object[name]) : absent;
}

// Fills the first count values and leaves the rest 0. The count must not exceed the four that
// Values holds.
Values numbers(const Json& list, std::size_t count)
{
    require(list.is_array() && list.size() == count);
    Values values{};
    std::ranges::transform(list, values.begin(), toNumber);
    return values;
}

/// A list or table of the given type; an absent one is empty.
const Json& section(const Json& object, const char* name, Json::value_t type)
{
    // A null value, over which a loop makes no steps. It is static because a reference to it is
    // returned.
    static const Json kEmpty;
    require(object.is_object());
    if (!object.contains(name))
        return kEmpty;
    require(object[name].type() == type);
    return object[name];
}

Curve readCurve(const Json& key)
{
    // No curve means linear, the word "stepped" holds the value, and anything else must be four
    // numbers: x and y of the first control point, then of the second.
    if (!key.contains("curve"))
        return {};
    if (key["curve"] == "stepped")
        return {Curve::Kind::stepped, {}, {}};
    const Values controls = numbers(key["curve"], 4);
    return {Curve::Kind::bezier, {controls[0], controls[1]}, {controls[2], controls[3]}};
}

/// Numbers things by name, in the order they are read.
class Names {
public:
    // The index is the count before insertion, so the first name gets 0 and the second 1, matching
    // positions in the list filled beside it. A duplicate name is not inserted and counts as a
    // fault.
    void add(const std::string& name) { require(indexes_.emplace(name, indexes_.size()).second); }
    // An unknown name throws, which rejects the whole file.
    int indexOf(const std::string& name) const { return indexes_.at(name); }
    int indexOrNone(const Json& object, const char* field) const
    {
        return object.contains(field) && !object[field].is_null() ? indexOf(object[field]) : kNone;
    }

private:
    std::map<std::string, int> indexes_;
};

// Good for one read, which moves the rig out. The atlas is held by reference and must outlive the
// reader.
class RigReader {
public:
    RigReader(const Atlas& atlas, float scale) : atlas_(atlas), scale_(scale) {}

    Rig read(const Json& root)
    {
        for (const Json& bone : section(root, "bones", Json::value_t::array))
            readBone(bone);
        // The JSON library goes through objects sorted by key, so attachments are numbered by
        // name. Slots are an array and keep the file's order, which is the order of drawing.
        for (const auto& [name, attachment] : section(root, "attachments", Json::value_t::object).items())
            readAttachment(name, attachment);
        for (const Json& slot : section(root, "slots", Json::value_t::array))
            readSlot(slot);
        for (const auto& [name, animation] : section(root, "animations", Json::value_t::object).items())
            readAnimation(name, animation);
        return std::move(rig_);
    }

private:
    Placement readPlacement(const Json& json) const
    {
        return {Point{number(json, "x"), number(json, "y")} * scale_,
                number(json, "rotation"),
                {number(json, "scaleX", 1), number(json, "scaleY", 1)}};
    }

    void readBone(const Json& json)
    {
        // The parent is looked up before the bone's own name is added. A bone that names itself or
        // a later bone therefore fails, which gives partsOf its parents-first order.
        rig_.parents.push_back(bones_.indexOrNone(json, "parent"));
        rig_.setUp.bones.push_back(readPlacement(json));
        bones_.add(json.at("name"));
    }

    void readAttachment(const std::string& name, const Json& json)
    {
        const Size size = Size{number(json, "width"), number(json, "height")} * scale_;
        // The region stays in atlas pixels while the size is scaled: a width of 200 at scale 0.5
        // shows 100 points wide.
        rig_.attachments.push_back({atlas_.regions.at(json.at("region")), size, readPlacement(json).toTransform()});
        attachments_.add(name);
    }

    void readSlot(const Json& json)
    {
        Look look{attachments_.indexOrNone(json, "attachment")};
        if (json.contains("color"))
            look.color = numbers(json["color"], 4);
        rig_.setUp.slots.push_back(look);
        rig_.slots.push_back({bones_.indexOf(json.at("bone")), json.value("blend", "") == "additive"});
        slots_.add(json.at("name"));
    }

    void readAnimation(const std::string& name, const Json& json)
    {
        // Added before its timelines are read, because readTimeline appends to the last animation.
        rig_.animations.push_back({name, number(json, "duration"), {}});
        require(rig_.animations.back().duration >= 0);
        for (const auto& [bone, timelines] : section(json, "bones", Json::value_t::object).items()) {
            readTimeline(timelines, "translate", Property::translate, bones_.indexOf(bone));
            readTimeline(timelines, "rotate", Property::rotate, bones_.indexOf(bone));
            readTimeline(timelines, "scale", Property::scale, bones_.indexOf(bone));
        }
        for (const auto& [slot, timelines] : section(json, "slots", Json::value_t::object).items()) {
            readTimeline(timelines, "color", Property::color, slots_.indexOf(slot));
            readTimeline(timelines, "attachment", Property::attachment, slots_.indexOf(slot));
        }
    }

    void readTimeline(const Json& timelines, const char* name, Property property, int target)
    {
        Timeline timeline{property, target, {}};
        for (const Json& key : section(timelines, name, Json::value_t::array)) {
            // Attachment values are indexes, and blending them would show unrelated pictures:
            // halfway from 0 to 4 lies 2.
            const Curve curve = property == Property::attachment ? Curve{Curve::Kind::stepped, {}, {}} : readCurve(key);
            timeline.keys.push_back({number(key, "time"), readValue(key, property), curve});
        }
        // The binary search in valueAt needs this order. Equal times pass and make a sudden jump.
        require(std::ranges::is_sorted(timeline.keys, {}, &Key::time));
        // An empty timeline is dropped, since valueAt reads a key without checking that there is
        // one.
        if (!timeline.keys.empty())
            rig_.animations.back().timelines.push_back(std::move(timeline));
    }

    Values readValue(const Json& key, Property property) const
    {
        // A missing or null name becomes kNone, which hides the slot from this key on.
        if (property == Property::attachment)
            return {static_cast<float>(attachments_.indexOrNone(key, "name"))};
        const std::size_t count = property == Property::rotate ? 1 : property == Property::color ? 4 : 2;
        const Values value = numbers(key.at("value"), count);
        return property == Property::translate ? Values{value[0] * scale_, value[1] * scale_} : value;
    }

    const Atlas& atlas_;
    float scale_;
    Rig rig_;
    Names bones_;
    Names slots_;
    Names attachments_;
};

}  // namespace

std::optional<Atlas> parseAtlas(std::string_view text)
{
    try {
        const Json root = Json::parse(text);
        Atlas atlas{root.at("texture"), {}};
        for (const auto& [name, region] : section(root, "regions", Json::value_t::object).items()) {
            const Values box = numbers(region, 4);
            // Neither the origin nor the size of a region may be negative.
            require(std::ranges::min(box) >= 0);
            atlas.regions[name] = {box[0], box[1], box[2], box[3]};
        }
        return atlas;
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<Rig> parseRig(std::string_view text, const Atlas& atlas, float scale)
{
    try {
        return RigReader(atlas, scale).read(Json::parse(text));
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace engine::rig
