#include "drive/LayoutFaults.h"

namespace drive {
namespace {

constexpr float kTolerance = 2;
/// A line's box is taller than its letters, by about this share at the top and at the bottom.
constexpr float kLeading = 0.2f;
/// A button's picture has room for its shadow, which may cross the edge of the screen.
constexpr float kButtonRim = 0.12f;
constexpr Size kSmallestPanel{200, 100};
constexpr std::string_view kWordsForLight[] = {"Light", "light", "Glow", "glow", "Ray", "Shine"};

bool holds(const Rect& outer, const Rect& inner)
{
    const Rect roomy = outer.grown(kTolerance);
    return roomy.contains(inner.origin) && roomy.contains({inner.right(), inner.top()});
}

Rect screen()
{
    return {{}, windowSize()};
}

/// The box of the letters themselves, in the window.
Rect inkOf(const TextNode& label)
{
    const Rect lines = label.getTextBox();
    const float leading = lines.size.height / std::max(1, label.getLineCount()) * kLeading;
    return label.getWorldTransform().apply(
        Rect::around(lines.center(), {lines.size.width, lines.size.height - 2 * leading}));
}

bool isPicture(const SeenNode& seen)
{
    return dynamic_cast<const Sprite*>(seen.node) || dynamic_cast<const ColorLayer*>(seen.node) ||
           !seen.facts.frame.empty();
}

bool isPanel(const SeenNode& picture)
{
    const bool isLight = std::ranges::any_of(
        kWordsForLight, [&](std::string_view word) { return picture.facts.frame.find(word) != std::string::npos; });
    return picture.box.size.width >= kSmallestPanel.width && picture.box.size.height >= kSmallestPanel.height &&
           !isLight && !dynamic_cast<const Skeleton*>(picture.node);
}

/// The pictures behind the middle of a text, front to back, as far as one that fills the screen.
std::vector<const SeenNode*> picturesBehind(std::span<const SeenNode> drawnBefore, Point middle)
{
    std::vector<const SeenNode*> pictures;
    for (auto seen = drawnBefore.rbegin(); seen != drawnBefore.rend(); ++seen) {
        if (!isPicture(*seen) || !seen->box.contains(middle))
            continue;
        if (holds(seen->box, screen()))
            break;
        pictures.push_back(&*seen);
    }
    return pictures;
}

/// What the text leaves, or null.
const char* findWhatTextLeaves(const SeenNode& text, Rect ink, std::span<const SeenNode> drawnBefore)
{
    if (text.clip)
        ink = ink.intersection(*text.clip).intersection(screen());
    if (ink.isEmpty())
        return nullptr;
    if (!holds(screen(), ink))
        return "the screen";

    const std::vector<const SeenNode*> behind = picturesBehind(drawnBefore, ink.center());
    if (text.button && text.button->getWorldBox().contains(ink.center())) {
        // A badge may hang over its button's edge.
        const auto isBadge = [&](const SeenNode* seen) { return seen->button == text.button && holds(seen->box, ink); };
        return holds(text.button->getWorldBox(), ink) || std::ranges::any_of(behind, isBadge) ? nullptr : "its button";
    }
    const bool isOnPanel = std::ranges::any_of(behind, [](const SeenNode* seen) { return isPanel(*seen); });
    const bool isHeld = std::ranges::any_of(behind, [&](const SeenNode* seen) { return holds(seen->box, ink); });
    return isOnPanel && !isHeld ? "its panel" : nullptr;
}

bool isOffScreen(const SeenNode& button)
{
    const Rect body = button.box.grown(-kButtonRim * std::min(button.box.size.width, button.box.size.height));
    return !button.clip && !holds(screen(), body);
}

/// Its own picture or text, or the first of its parts'.
std::string nameOfButton(const SeenNode& button, const std::vector<SeenNode>& tree)
{
    for (const SeenNode& seen : tree) {
        if (seen.button == button.node && !(seen.facts.frame + seen.facts.text).empty())
            return seen.facts.frame.empty() ? seen.facts.text : seen.facts.frame;
    }
    return button.className();
}

std::string describe(const Rect& box)
{
    return format("[%.0f, %.0f, %.0f, %.0f]", box.left(), box.bottom(), box.size.width, box.size.height);
}

}  // namespace

std::vector<std::string> findLayoutFaults(const std::vector<SeenNode>& tree)
{
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const SeenNode& seen = tree[i];
        if (seen.isButton() && isOffScreen(seen))
            faults.push_back("the button " + nameOfButton(seen, tree) + " at " + describe(seen.box) +
                             " is off the screen");
        if (const auto* label = dynamic_cast<const TextNode*>(seen.node)) {
            const Rect ink = inkOf(*label);
            if (const char* left = findWhatTextLeaves(seen, ink, std::span(tree).first(i)))
                faults.push_back("the text \"" + label->getText() + "\" at " + describe(ink) + " leaves " + left);
        }
    }
    return faults;
}

}  // namespace drive
