/*
 * Lays out a notice on an alert layer: title, picture and text hang at fixed depths below the top
 * of the background, the two buttons go into the menu. The base class is initialised first, and
 * its failure ends the set-up.
 */
#include "common_ui/EventNotice.h"

#include "common_ui/Buttons.h"
#include "toolkit/core/QVResourcesManager.h"
#include "toolkit/core/resolution/QVRes.h"

bool EventNotice::init(const Texts& texts, Sprite* picture)
{
    if (!QVAlertLayer::init())
        return false;
    bgNode_->addChildAt(titleLabel(texts.title), belowTop(visibleSize_, 59), 2);

    // Brings any picture to a width of 600 units; the floor of 1 avoids a division by zero for an
    // empty one.
    picture->setScale(resNumber(600) / std::max(picture->getContentSize().width, 1.0f));
    picture->setAnchorPoint(kAnchorTop);
    bgNode_->addChildAt(picture, belowTop(visibleSize_, 143));
    bgNode_->addChildAt(paragraph(texts.description, 42, {600, 180}), belowTop(visibleSize_, 650));

    menu_->addChildAt(textButton(kGreenButtonMid, texts.button, 66, [this] { accept(); }), belowTop(visibleSize_, 820));
    menu_->addChild(closeButton(visibleSize_, [this] { closeItemAction1(); }));
    return true;
}

void EventNotice::closeItemAction1()
{
    if (isBusy())
        return;
    // Set before dismiss(), so that whatever the closing sets off already finds the flag.
    didColse_ = true;
    dismiss();
}

void EventNotice::addTimePlate(Node* plate)
{
    bgNode_->addChildAt(plate, belowTop(visibleSize_, 520), 2);
}

Sprite* EventNotice::getBgSprite()
{
    return QVResourcesManager::sharedDataSource()->createAutoRelSp("AlertLayer/BG680x920.png");
}
