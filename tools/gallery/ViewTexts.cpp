#include "gallery/ViewTexts.h"

#include <cmath>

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

/// The width a label's lines may take and the lines its box holds at the size drawn, in the units of that size; or
/// nothing for a label that does not wrap. A box without a height holds as many lines as its text takes.
void addBox(const TextNode& label, nlohmann::ordered_json& text)
{
    const float width = label.getDimensions().width > 0 ? label.getDimensions().width : label.getMaxLineWidth();
    const int lines = label.getLineCount();
    if (width <= 0 || lines == 0)
        return;
    const Transform world = label.getWorldTransform();
    const float scale = std::hypot(world.a, world.b);
    // Rounded down, so that what fits in it fits in the box.
    text["width"] = std::floor(width * scale * 10.0) / 10;
    const float height = label.getDimensions().height;
    const float step = (label.getTextBox().size.height + label.getLineSpacing()) / static_cast<float>(lines);
    text["holds"] = height > 0 ? static_cast<int>((height + label.getLineSpacing() + 0.01f) / step) : lines;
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
        addBox(*label, text);
        texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace gallery
