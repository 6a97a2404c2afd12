#include "gallery/ViewTexts.h"

namespace gallery {
namespace {

/// A bold label draws its letters a second time, in a label of its own with the same text.
bool isACopy(const TextNode& label)
{
    const auto* parent = dynamic_cast<const TextNode*>(label.getParent());
    return parent && parent->getText() == label.getText();
}

std::string keyOf(const drive::SeenNode& seen)
{
    if (!seen.facts.key.empty())
        return seen.facts.key;
    const Node* holder = seen.node->getParent();
    if (!holder || dynamic_cast<const TextNode*>(holder))
        return {};
    NodeFacts facts;
    holder->describe(facts);
    return facts.text.empty() ? facts.key : std::string();
}

}  // namespace

nlohmann::ordered_json textsOf(const std::vector<drive::SeenNode>& tree)
{
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    for (const drive::SeenNode& seen : tree) {
        const auto* label = dynamic_cast<const TextNode*>(seen.node);
        if (!label || std::ranges::all_of(seen.facts.lines, &std::string::empty) || isACopy(*label))
            continue;
        nlohmann::ordered_json text = {
            {"key", keyOf(seen)}, {"lines", seen.facts.lines}, {"size", std::round(*seen.facts.fontSize * 10.0) / 10}};
        // The width its lines wrap at, in the points of its letters as drawn.
        const float wraps = label->getDimensions().width > 0 ? label->getDimensions().width : label->getMaxLineWidth();
        const Transform world = label->getWorldTransform();
        if (wraps > 0)
            text["width"] = std::floor(static_cast<double>(wraps) * std::hypot(world.c, world.d) * 10) / 10;
        texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace gallery
