/*
 * Builds a pop-up bubble afresh for each showing and empties the node when it ends. The node
 * itself stands on the target, so the pointer stays fixed there while the bubble may slide
 * sideways. One tagged action runs the whole life of the tip and finishes in `close`, which a
 * caller can also use to end it early.
 */
#include "daily/BoxTip.h"

#include "common_ui/Buttons.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kShowTag = 11;
constexpr float kSecondsShown = 3;

}  // namespace

void BoxTip::showAt(Point target, const std::vector<Entry>& entries, Side side)
{
    // A second call while a tip is up would otherwise stack two bubbles, and the first one's timer
    // would close the new one too soon.
    close();
    setPosition(target);
    const bool isBelow = side == Side::below;
    const Point base = isBelow ? kAnchorTop : kAnchorBottom;

    Sprite* pointer = addChild(Sprite::createWithFrame("CommonResources/TipBg1.png"), 1);
    pointer->setAnchorPoint(base);
    pointer->setFlippedY(isBelow);

    Sprite* bubble = Sprite::createWithFrame("CommonResources/TipBg.png");
    bubble->setAnchorPoint(base);
    const float reach = bubble->getContentSize().width / 2 + resNumber(12);
    // Needs a parent. In one 640 wide with a reach of 200, a target at x 50 gives a middle of 200,
    // so the bubble sits 150 to the right of its pointer.
    const float middle = std::max(reach, std::min(target.x, getParent()->getContentSize().width - reach));
    const float overlap = pointer->getContentSize().height - resNumber(6);  // the pointer's root hides in the bubble
    addChildAt(bubble, {middle - target.x, isBelow ? -overlap : overlap});

    std::vector<Node*> items;
    for (const Entry& entry : entries)
        items.push_back(getTipItemNode(entry));
    bubble->addChildAt(rowOf(items), bubble->getContentCenter());

    setOpacity(0);
    setScale(0.1f);
    runAction(sequence(sineIn(spawn(scaleTo(0.1f, 1.04f), fadeIn(0.1f))), scaleTo(0.05f, 0.98f), scaleTo(0.05f, 1),
                       delay(kSecondsShown), spawn(scaleTo(0.1f, 0), fadeOut(0.2f)), call([this] { close(); })),
              kShowTag);
}

void BoxTip::close()
{
    stopActionsByTag(kShowTag);
    removeAllChildren();
}

Node* BoxTip::getTipItemNode(const Entry& entry)
{
    Node* item = Node::create(resSize({145, 150}));
    item->addChildAt(entry.picture, resPoint({72, 96}))->setScale(entry.scale);
    item->addChildAt(plainLabel(entry.amount, 42, 135, {112, 45, 0}), resPoint({72, 26}));
    return item;
}
