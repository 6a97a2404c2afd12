/*
 * Handles the press, the mark and the attention movements of the round buttons. The mark is
 * created once and then only shown or hidden. Pressing and wobbling both set the node's scale, so
 * a subclass must not let them run together.
 */
#include "common_ui/SideButton.h"

#include "toolkit/widgets/QVMenuItemNormalSprite.h"

namespace {

constexpr int kWobbleTag = 100;
constexpr int kMarkZOrder = 10;

}  // namespace

bool SideButton::initWithFace(Node* face, MenuCallback callback)
{
    return MenuItemSprite::init(face, nullptr, nullptr, std::move(callback));
}

bool SideButton::initOnPlate(MenuCallback callback)
{
    return initWithFace(Sprite::createWithFrame("CommonResources/itemBg.png"), std::move(callback));
}

Sprite* SideButton::showMark(const std::string& frame)
{
    // The frame matters only on the first call; later calls show the same sprite again, whatever
    // frame they name.
    if (!newMark_)
        newMark_ = addChildAt(Sprite::createWithFrame(frame), getContentSize().at(markPlace_), kMarkZOrder);
    newMark_->setVisible(true);
    return newMark_;
}

void SideButton::showNewSprite()
{
    showMark("CommonResources/New.png");
}

void SideButton::hiddenNewSprite()
{
    if (newMark_)
        newMark_->setVisible(false);
}

void SideButton::selected()
{
    MenuItemSprite::selected();
    setScale(QVMenuItemNormalSprite::kPressedScale);
}

void SideButton::unselected()
{
    MenuItemSprite::unselected();
    setScale(1);
}

void SideButton::startWobble(Node* node)
{
    if (node->getActionByTag(kWobbleTag))
        return;
    // One round lasts 2.2 s, 1.5 of them at rest, and ends at scale 1, where the next begins.
    Action* wobble =
        sequence(delay(1.5f), scaleTo(0.2f, 1.1f, 0.9f), scaleTo(0.1f, 1, 1.15f), scaleTo(0.1f, 1.05f, 0.95f),
                 scaleTo(0.1f, 1, 1.05f), scaleTo(0.1f, 1.03f, 0.97f), scaleTo(0.1f, 1));
    node->runAction(repeatForever(wobble), kWobbleTag);
}

void SideButton::stopWobble(Node* node)
{
    node->stopActionsByTag(kWobbleTag);
    // The wobble may have been cut off in mid-squash.
    node->setScale(1);
}

Action* SideButton::turnLikeAWheel()
{
    // Two turns bring the wheel back upright; the reset keeps the angle from growing by 720 each
    // round.
    const auto rewind = [](Node* wheel) { wheel->setRotation(0); };
    return repeatForever(sequence(backInOut(rotateBy(3, 720)), call(rewind), delay(0.2f)));
}
