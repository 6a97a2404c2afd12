#include "drive/Driver.h"

#include "engine/input/Input.h"
#include "toolkit/widgets/QVAlertLayer.h"

#include <ranges>
#include <stdexcept>

namespace drive {
namespace {

constexpr int kDragFrames = 12;
/// What a dialog's own way out is called, in frame names and text keys, best first.
constexpr float kLongestSettling = 10;
constexpr std::string_view kWaysOut[] = {"close", "cancel", "later"};

bool contains(std::string_view text, std::string_view word)
{
    return text.find(word) != std::string_view::npos;
}

bool isNamed(const SeenNode& seen, std::string_view word)
{
    return contains(seen.facts.frame, word) || contains(seen.facts.key, word) || contains(seen.className(), word);
}

/// Front to back.
std::vector<SeenNode> buttonsNamed(const std::vector<SeenNode>& tree, std::string_view word)
{
    std::set<const Node*> named;
    for (const SeenNode& seen : tree) {
        if (seen.button && isNamed(seen, word))
            named.insert(seen.button);
    }
    std::vector<SeenNode> buttons;
    std::copy_if(tree.rbegin(), tree.rend(), std::back_inserter(buttons),
                 [&](const SeenNode& seen) { return named.contains(seen.node) && !seen.shownBox().isEmpty(); });
    return buttons;
}

bool containsAnyCase(std::string_view text, std::string_view word)
{
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return !std::ranges::search(text, word, {}, lower, lower).empty();
}

// It points into what it was given, so that must outlive the answer.
const SeenNode* findWayOut(std::vector<SeenNode>&& dialog) = delete;

/// The front-most live button of the dialog that reads as a way out of it.
const SeenNode* findWayOut(const std::vector<SeenNode>& dialog)
{
    for (const std::string_view word : kWaysOut) {
        const auto named = [&](const SeenNode& seen) {
            return containsAnyCase(seen.facts.frame, word) || containsAnyCase(seen.facts.key, word);
        };
        std::set<const Node*> buttons;
        for (const SeenNode& seen : dialog) {
            if (seen.button && named(seen))
                buttons.insert(seen.button);
        }
        const auto found = std::ranges::find_if(dialog | std::views::reverse, [&](const SeenNode& seen) {
            return buttons.contains(seen.node) && seen.facts.enabled.value_or(false) && !seen.shownBox().isEmpty();
        });
        if (found != std::ranges::rend(dialog))
            return &*found;
    }
    return nullptr;
}

/// Whether the finger that has just come down is on this button. Only a menu's button can tell.
bool isUnderFinger(const SeenNode& button)
{
    const auto* item = dynamic_cast<const MenuItem*>(button.node);
    return item ? item->isSelected() : *button.facts.enabled;
}

}  // namespace

void Driver::down(Point at)
{
    input().touchDown(at);
    step();
}

void Driver::move(Point to)
{
    input().touchMove(to);
    step();
}

void Driver::up(Point at)
{
    input().touchUp(at);
    step();
}

void Driver::tap(Point at)
{
    down(at);
    up(at);
}

void Driver::tap(const Node* node)
{
    if (!node)
        throw std::runtime_error("there is no node to tap");
    tap(node->getWorldBox().center());
}

void Driver::drag(Point from, Point to)
{
    down(from);
    for (int frame = 1; frame <= kDragFrames; ++frame)
        move(from + (to - from) * frame / kDragFrames);
    move(to);  // a finger rests before it lifts
    up(to);
}

bool Driver::press(std::string_view word)
{
    const std::vector<SeenNode> buttons = buttonsNamed(tree(), word);
    if (buttons.empty())
        return false;
    for (const SeenNode& button : buttons)
        autorelease(button.node);

    // Each is tried with a touch that is taken back when it lands on something else.
    for (const SeenNode& button : buttons) {
        const Point at = button.shownBox().center();
        input().touchDown(at);
        const bool reached = isUnderFinger(button);
        if (reached || buttons.size() == 1) {
            step();
            up(at);
            return reached;
        }
        input().cancelTouches();
    }
    tap(buttons.front().shownBox().center());
    return false;
}

bool Driver::showsButton(std::string_view word) const
{
    return !buttonsNamed(tree(), word).empty();
}

void Driver::back()
{
    input().pressBack();
    step();
}

bool Driver::closeDialog()
{
    const RefPtr<QVAlertLayer> dialog = find<QVAlertLayer>();
    if (!dialog)
        return false;
    // One that is coming or going takes no touch and no key.
    if (!waitUntil([&] { return !dialog->isBusy() || !dialog->isRunning(); }, kLongestSettling))
        throw std::runtime_error("the dialog " + classNameOf(dialog) + " never settles");
    if (!dialog->isRunning())
        return true;
    const std::vector<SeenNode> seen = lookAt(dialog);
    if (const SeenNode* wayOut = findWayOut(seen))
        tap(wayOut->shownBox().center());
    else
        back();
    return true;
}

void Driver::type(std::string_view text)
{
    TextReceiver* focus = input().getTextFocus();
    if (!focus)
        throw std::runtime_error("no edit box has the focus");
    focus->insertText(text);
    step();
}

std::vector<std::string> Driver::texts() const
{
    std::vector<std::string> texts;
    for (const SeenNode& seen : tree()) {
        if (!seen.facts.text.empty())
            texts.push_back(seen.facts.text);
    }
    return texts;
}

bool Driver::showsText(std::string_view text) const
{
    return std::ranges::any_of(
        tree(), [&](const SeenNode& seen) { return contains(seen.facts.text, text) || seen.facts.key == text; });
}

bool Driver::showsFrame(std::string_view word) const
{
    return std::ranges::any_of(tree(), [&](const SeenNode& seen) { return contains(seen.facts.frame, word); });
}

}  // namespace drive
