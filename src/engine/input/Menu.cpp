/*
 * Lays buttons out in a line and follows one finger over them. A touch that begins on a button is
 * claimed, moves shift the press from button to button, and the end clears the press before it
 * activates the button. The finger's id outlasts a slide off the buttons, so sliding back presses
 * again.
 */
#include "engine/input/Menu.h"

namespace engine {

Menu::Menu()
{
    setTouchEnabled(true);
    setCascadeColorEnabled(true);
}

void Menu::alignItemsVertically(float padding)
{
    alignItems({0, -1}, padding);
}

void Menu::alignItemsHorizontally(float padding)
{
    alignItems({1, 0}, padding);
}

void Menu::alignItems(Point direction, float padding)
{
    const auto lengthOf = [&](const Node* item) { return item->getScaledSize().at(direction).length(); };
    // Starts one padding short, as the last button has none after it. Three of length 40 with
    // padding 10 total 140, so the centres lie at -50, 0 and 50 along the direction.
    float total = -padding;
    for (const Node* item : getChildren())
        total += lengthOf(item) + padding;

    float start = -total / 2;
    for (Node* item : getChildren()) {
        item->setPosition(direction * (start + lengthOf(item) / 2));
        start += lengthOf(item) + padding;
    }
}

MenuItem* Menu::getItemAt(Point world) const
{
    const auto children = getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world))
            return item;
    }
    return nullptr;
}

void Menu::setPressedItem(MenuItem* item)
{
    if (item == pressed_)
        return;
    // The new press is stored before either handler runs, and the old button is held until its own
    // returns.
    if (const RefPtr<MenuItem> left = std::exchange(pressed_, item))
        left->unselected();
    if (item)
        item->selected();
}

bool Menu::onTouchBegan(const Touch& touch)
{
    if (!acceptsTouches() || (trackedTouch_ && trackedTouch_ != touch.id))
        return false;
    setPressedItem(getItemAt(touch.location));
    trackedTouch_ = pressed_ ? std::optional(touch.id) : std::nullopt;
    return pressed_;
}

void Menu::onTouchMoved(const Touch& touch)
{
    // A pressed button may shrink from under a finger that rests on its edge; it stays pressed.
    if (touch.delta() != Point{})
        setPressedItem(acceptsTouches() ? getItemAt(touch.location) : nullptr);
}

void Menu::onTouchEnded(const Touch& touch)
{
    // Held here because the cancel clears `pressed_`; a button taken out of the menu meanwhile is
    // not activated.
    const RefPtr<MenuItem> item = pressed_;
    Menu::onTouchCancelled(touch);
    if (item && item->getParent() == this && item->isVisible() && acceptsTouches())
        item->activate();
}

void Menu::onTouchCancelled(const Touch&)
{
    trackedTouch_.reset();
    setPressedItem(nullptr);
}

void Menu::onExit()
{
    Menu::onTouchCancelled({});
}

}  // namespace engine
