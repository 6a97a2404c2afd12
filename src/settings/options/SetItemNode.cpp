/*
 * Runs one speed button on its own touch listener. A touch is claimed only where the button can be
 * seen, presses it, and counts as a tap if the button is still pressed at the end. The tap stores
 * the speed and posts a notification, and lighting the right button is left to the listener.
 */
#include "settings/options/SetItemNode.h"

#include "platform/Notifications.h"
#include "profile/DataSource.h"

bool SetItemNode::init(SettingCellType type)
{
    const auto option = std::ranges::find(kSpeedOptions, type, &SpeedOption::type);
    // After this fallback getSettingCellType gives the middle speed's type, not the one passed in.
    option_ = option == kSpeedOptions.end() ? kSpeedOptions[1] : *option;
    pill_ = addChild(OptionPill::create(option_.key));
    setContentSize(pill_->getContentSize());
    setAnchorPoint(kAnchorCenter);
    pill_->setPosition(getContentCenter());

    TouchListener* listener = addTouchListener();
    listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onEnded = listener->onCancelled = [this](const Touch&) { onTouchEnded(); };
    return true;
}

bool SetItemNode::isReachableAt(Point world) const
{
    // Scrolled up behind the title bar, it must leave the touch to the cross.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        if (const auto box = node->getClipBox(); box && !box->contains(world))
            return false;
    }
    return isVisibleInTree() && containsWorldPoint(world);
}

bool SetItemNode::onTouchBegan(const Touch& touch)
{
    if (isTracking_ || !isReachableAt(touch.location))
        return false;
    isTracking_ = true;
    selected();
    return true;
}

// Leaving the button drops the press for good: sliding back does not press it again, so that touch
// ends without a tap.
void SetItemNode::onTouchMoved(const Touch& touch)
{
    if (!containsWorldPoint(touch.location))
        unselected();
}

void SetItemNode::onTouchEnded()
{
    // Read before unselected, which clears isPressed_.
    const bool tapped = isPressed_ && isVisible();
    isTracking_ = false;
    unselected();
    if (tapped) {
        gameUser()->setActionSpeed(option_.speed);
        notifications().post(kNotificationActionSpeed);
    }
}

void SetItemNode::onExit()
{
    // If this stayed set when the button left the scene in mid-touch, onTouchBegan would refuse
    // every later touch.
    isTracking_ = false;
    unselected();
}

void SetItemNode::selected()
{
    isPressed_ = true;
    pill_->setScale(0.9f);
}

void SetItemNode::unselected()
{
    isPressed_ = false;
    pill_->setScale(1);
}
