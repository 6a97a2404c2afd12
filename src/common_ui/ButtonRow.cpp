#include "common_ui/ButtonRow.h"

#include "toolkit/widgets/QVLabel.h"

namespace {

/// The first text on a face, looked for depth first.
QVLabel* labelOn(Node* node)
{
    for (Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<QVLabel*>(child))
            return label;
        if (QVLabel* label = labelOn(child))
            return label;
    }
    return nullptr;
}

/// The size the text shows at on its face, whatever part its own scale and a row's around it play.
float shownSize(const QVLabel& label, const Node* face)
{
    float size = label.getFontSize();
    for (const Node* node = &label; node && node != face; node = node->getParent())
        size *= node->getScale();
    return size;
}

/// Lays the row that holds a shrunk text out again, with the gaps it had, about the same middle.
void closeUp(Node* row, Node* shrunk, float factor)
{
    const auto& items = row->getChildren();
    const float gap = items.size() < 2 ? 0 : items[1]->getBoundingBox().left() - items[0]->getBoundingBox().right();
    shrunk->setScale(shrunk->getScale() * factor);
    float x = 0;
    for (const auto& item : items) {
        item->setPositionX(x + item->getScaledSize().width / 2);
        x += item->getScaledSize().width + gap;
    }
    row->setContentSize({std::max(x - gap, 0.0f), row->getContentSize().height});
}

/// Each text with what it stands on: its button's face, or its parent.
using Placed = std::vector<std::pair<QVLabel*, Node*>>;

void shareSize(const Placed& labels)
{
    float smallest = std::numeric_limits<float>::max();
    for (const auto& [label, face] : labels)
        smallest = std::min(smallest, shownSize(*label, face));

    for (const auto& [label, face] : labels) {
        const float factor = smallest / shownSize(*label, face);
        if (factor >= 1)
            continue;
        if (label->getParent() == face)
            label->setScale(label->getScale() * factor);
        else
            closeUp(label->getParent(), label, factor);
    }
}

}  // namespace

void shareLabelSize(const std::vector<MenuItemSprite*>& row)
{
    Placed labels;
    for (MenuItemSprite* button : row) {
        Node* face = button ? button->getNormalImage() : nullptr;
        if (QVLabel* label = face ? labelOn(face) : nullptr)
            labels.emplace_back(label, face);
    }
    shareSize(labels);
}

void shareCaptionSize(const std::vector<QVLabel*>& pair)
{
    Placed labels;
    for (QVLabel* label : pair) {
        if (label)
            labels.emplace_back(label, label->getParent());
    }
    shareSize(labels);
}
