/*
 * Steps through the pages with one button, swapping the picture, text and label in place. `page_`
 * counts the pages shown so far, so it is also the index of the next one. Once it equals the
 * number of pages, a press reports the reading and dismisses the layer.
 */
#include "daily/challenge/ChallengeHelpLayer.h"

#include "common_ui/Buttons.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

struct Page {
    const char* picture;
    const char* text;
    const char* button;
};

// `dots_` has a fixed length of two, so a further page also needs a further dot.
constexpr Page kPages[] = {
    {"ChallengeUnlockLayer/help1.png", "DailyChallengeGuide_Des2", "DailyChallengeGuide_btn2"},
    {"ChallengeUnlockLayer/help2.png", "DailyChallengeGuide_Des4", "DailyChallengeGuide_btn3"},
};

}  // namespace

bool ChallengeHelpLayer::init()
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    const Page& page = kPages[0];
    bgNode_->addChildAt(titleLabel("DailyChallengeGuide_Title1"), belowTop(visibleSize_, 59));
    const Point hero = belowTop(visibleSize_, 360);
    bgNode_->addChildAt(Sprite::create("AlertLayer/Light.png"), hero)->setScale(0.8f);
    picture_ = bgNode_->addChildAt(Sprite::createWithFrame(page.picture), hero, 2);
    text_ = bgNode_->addChildAt(paragraph(page.text, 44, {600, 250}), belowTop(visibleSize_, 700));

    // The dots are 40 apart and start 20 left of the middle, which centres exactly two of them.
    Point dotPlace = belowTop(visibleSize_, 858) - resPoint({20, 0});
    for (Sprite*& dot : dots_) {
        dot = bgNode_->addChildAt(Sprite::createWithFrame("ChallengeUnlockLayer/dot.png"), dotPlace);
        dotPlace += resPoint({40, 0});
    }
    refreshDots();

    buttonText_ = boldLabel(page.button, 66, 340);
    auto* button =
        QVMenuItemNormalSprite::create(buttonFace(kGreenButtonMid, buttonText_), [this] { nextItemAction(); });
    menu_->addChildAt(button, belowTop(visibleSize_, 955));
    return true;
}

void ChallengeHelpLayer::nextItemAction()
{
    playSoundEffect(kSoundEffectButton);
    if (page_ == std::ssize(kPages)) {
        reportMenuItem(kCodeRead);
        return dismiss();
    }
    // The first press reads index 1 and leaves `page_` at 2; the second press then takes the
    // branch above.
    const Page& page = kPages[page_++];
    picture_->setFrame(page.picture);
    text_->setLabelString(page.text);
    buttonText_->setLabelString(page.button);
    refreshDots();
}

void ChallengeHelpLayer::refreshDots()
{
    // `index` counts from 0 and `page_` from 1, so page 1 lights dot 0.
    for (int index = 0; index < std::ssize(dots_); ++index)
        dots_[index]->setOpacity(index + 1 == page_ ? 255 : 76);
}
