/*
 * Provides a menu that can live inside a scrolling view. A press is dropped once the finger
 * strays, and a clipped menu refuses touches that begin outside the view, before the base menu
 * sees them.
 */
#include "toolkit/widgets/QVIgnoreMoveMenu.h"

#include "toolkit/widgets/scroll/QVScrollLayer.h"
#include "toolkit/widgets/scroll/QVScrollLayerTest.h"

namespace quorvanti {

namespace {

/// How far a finger may stray and still be tapping.
constexpr float kTapSlack = 10;

}  // namespace

QVIgnoreMoveMenu* QVIgnoreMoveMenu::createClipped()
{
    QVIgnoreMoveMenu* menu = create();
    menu->setAnchorPoint(kAnchorBottomLeft);
    menu->setPosition(0, 0);
    menu->setClipToBounds(true);
    return menu;
}

bool QVIgnoreMoveMenu::init(const RefVector<MenuItem>& items)
{
    updateTouchListener(false);
    return initWithArray(items);
}

bool QVIgnoreMoveMenu::onTouchBegan(const Touch& touch)
{
    return (!clipToBounds_ || isInSight(touch.location)) && QVMenu::onTouchBegan(touch);
}

void QVIgnoreMoveMenu::onTouchMoved(const Touch& touch)
{
    // Measured from where the touch began, not from the last move. Exactly 10 still counts as a
    // tap.
    if (touch.startLocation.distanceTo(touch.location) > kTapSlack)
        setPressedItem(nullptr);
}

bool QVIgnoreMoveMenu::isInSight(Point world) const
{
    if (clipScrollLayer_ && !clipScrollLayer_->containsWorldPoint(world))
        return false;
    // The nearest scrolling ancestor alone decides; views further out are not asked. Without one,
    // the point counts as in sight.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        if (auto* view = dynamic_cast<const QVScrollLayer*>(node))
            return view->containsWorldPoint(world);
        if (auto* view = dynamic_cast<const QVScrollLayerTest*>(node))
            return view->getTouchRect().contains(world);
    }
    return true;
}

}  // namespace quorvanti
