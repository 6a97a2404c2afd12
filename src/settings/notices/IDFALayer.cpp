/*
 * Arranges a title, a text and two pictures around the middle of the screen, without a panel or an
 * opening animation, and then waits for the notification that closes it.
 */
#include "settings/notices/IDFALayer.h"

#include "common_ui/Buttons.h"
#include "platform/Notifications.h"
#include "toolkit/core/language/QVLanguageFit.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

Sprite* wordsPicture(const std::string& prefix)
{
    return Sprite::createWithFrame(QVLanguageFitString::create(prefix)->getString());
}

}  // namespace

bool IDFALayer::init()
{
    addSpriteFramesWithFile("AlertLayer/IDFALayer.plist");
    if (!QVAlertLayer::init())
        return false;
    setLayerAnimation(kQVAlertAnimationNone);

    // The middle stays free for the device's question.
    const Point center = visibleSize_.center();
    // Offsets count upwards from the centre: the title and the text stand 470 and 365 above it,
    // the two pictures 400 or more below.
    bgNode_->addChildAt(wordsPicture("IDFALayer/TraceEnable"), center + resPoint({0, 470}));
    bgNode_->addChildAt(paragraph("Allow_tracking", 34, {700, 100}), center + resPoint({0, 365}));
    bgNode_->addChildAt(Sprite::createWithFrame("IDFALayer/Image_King.png"),
                        center + resPoint({-225, -510}, {-225, -610}));
    Sprite* bubble = Sprite::createWithFrame("IDFALayer/Image_Dialog.png");
    bubble->addChildAt(wordsPicture("IDFALayer/permit"), bubble->getContentSize().at({0.5f, 0.58f}));
    bgNode_->addChildAt(bubble, center + resPoint({110, -400}, {110, -500}));
    return true;
}

void IDFALayer::onEnter()
{
    // Going through `closItemAction` means that a repeated notification is ignored, and that one
    // which comes too early is kept until the dialog has opened.
    observe(kNotificationDismissIDFA, [this] { closItemAction(); });
}
