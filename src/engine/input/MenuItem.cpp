/*
 * Implements the buttons that a menu presses. The menu calls `selected` and `unselected` as the
 * finger comes and goes, then `activate` on release. Sprite buttons answer each change of state by
 * choosing anew which face to show, while toggles pass the press on to a face that is itself a
 * button.
 */
#include "engine/input/MenuItem.h"

#include "engine/actions/Actions.h"
#include "engine/input/Menu.h"

namespace engine {

MenuItem* MenuItem::create(Size size, MenuCallback callback)
{
    MenuItem* item = make<MenuItem>();
    item->setContentSize(size);
    item->setCallback(std::move(callback));
    return item;
}

MenuItem::MenuItem()
{
    setAnchorPoint(kAnchorCenter);
}

void MenuItem::activate()
{
    // Keeps the button alive if its callback removes it from the scene.
    const RefPtr<MenuItem> kept = this;
    // A copy, since a callback may replace itself.
    if (const MenuCallback callback = callback_; callback && enabled_)
        callback(this);
}

void MenuItem::describe(NodeFacts& facts) const
{
    // A button under a disabled menu, or under no menu, is reported as disabled.
    const auto* menu = dynamic_cast<const Menu*>(getParent());
    facts.enabled = enabled_ && menu && menu->isEnabled();
}

bool MenuItemSprite::init(Node* normal, Node* pressed, Node* disabled, MenuCallback callback)
{
    setCallback(std::move(callback));
    setNormalImage(normal);
    setSelectedImage(pressed);
    setDisabledImage(disabled);
    setCascadeColorEnabled(true);
    return true;
}

void MenuItemSprite::setNormalImage(Node* face)
{
    replaceFace(normal_, face);
    // Without a normal face the button keeps its former size.
    if (face)
        setContentSize(face->getScaledSize());
}

void MenuItemSprite::replaceFace(RefPtr<Node>& slot, Node* face)
{
    if (slot == face)
        return;
    removeAndClear(slot);
    // Behind whatever else the button carries, also when the face is changed later.
    slot = addChild(face, -1);
    if (face)
        face->setAnchorPoint(kAnchorBottomLeft);
    showCurrentFace();
}

void MenuItemSprite::showCurrentFace()
{
    // Disabled wins over pressed, and a state without a face falls back to the normal one: a
    // disabled button with only normal and pressed faces shows the normal one, even under a
    // finger.
    const Node* wanted = !isEnabled() ? disabled_.get() : isSelected() ? pressed_.get() : nullptr;
    for (Node* face : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (face)
            face->setVisible(face == (wanted ? wanted : normal_.get()));
    }
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    showCurrentFace();
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    showCurrentFace();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    showCurrentFace();
}

void MenuItemLabel::selected()
{
    MenuItemSprite::selected();
    zoomTo(1.2f);
}

void MenuItemLabel::unselected()
{
    MenuItemSprite::unselected();
    zoomTo(1);
}

void MenuItemLabel::zoomTo(float scale)
{
    constexpr int kZoomTag = -2;
    // A quick release would otherwise leave two zooms setting the scale at once.
    stopActionsByTag(kZoomTag);
    runAction(scaleTo(0.1f, scale), kZoomTag);
}

bool MenuItemToggle::init(RefVector<Node> faces, MenuCallback callback)
{
    // At least one face is needed: the clamp and `getSelectedFace` both rely on it.
    if (faces.empty())
        return false;
    faces_ = std::move(faces);
    for (Node* face : faces_)
        addChild(face, -1)->setAnchorPoint(kAnchorCenter);
    setCallback(std::move(callback));
    setCascadeColorEnabled(true);
    setSelectedIndex(0);
    return true;
}

void MenuItemToggle::setSelectedIndex(int index)
{
    // With three faces, 7 becomes 2 and -1 becomes 0.
    index_ = std::clamp(index, 0, static_cast<int>(faces_.size()) - 1);
    setContentSize(getSelectedFace()->getScaledSize());
    getSelectedFace()->setPosition(getContentCenter());
    for (Node* face : faces_)
        face->setVisible(face == getSelectedFace());
}

void MenuItemToggle::selected()
{
    MenuItem::selected();
    if (auto* face = dynamic_cast<MenuItem*>(getSelectedFace()))
        face->selected();
}

void MenuItemToggle::unselected()
{
    MenuItem::unselected();
    if (auto* face = dynamic_cast<MenuItem*>(getSelectedFace()))
        face->unselected();
}

void MenuItemToggle::activate()
{
    // The callback sees the new index; after the last of three faces, 2 becomes 0. The menu has
    // already called `unselected`, so the old face got it, not the next one.
    if (isEnabled())
        setSelectedIndex((index_ + 1) % static_cast<int>(faces_.size()));
    MenuItem::activate();
}

}  // namespace engine
