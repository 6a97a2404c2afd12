/*
 * Shows the lessons as pages of looping animations, with a caption, a row of dots and two arrows
 * that follow the current page. Swipes and arrows both move pages_, which tells this layer as its
 * delegate, and showPageState then updates the rest. The first time the dialog is ever built it
 * also marks the guide as done and logs its opening and closing.
 */
#include "dialogs/HowToPlayLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/language/QVLanguageHelper.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kPageCount = 4;
/// German lessons run long, so their captions start a little smaller.
constexpr float kCaptionSize = 44;
constexpr float kGermanCaptionSize = 42;
constexpr int kDimDot = 76;
constexpr int kDimArrow = 127;

}  // namespace

bool HowToPlayLayer::init()
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    bgNode_->addChildAt(boldLabel("SetLaley_Des_HowToPlay", 68, 600), belowTop(visibleSize_, 59));
    const bool isGerman = QVLanguageHelper::getCurrentLanguage() == kQVLanguageGerman;
    // Inside the gold rim, and between the title ribbon and the lessons.
    caption_ = bgNode_->addChildAt(paragraph("guide_1", isGerman ? kGermanCaptionSize : kCaptionSize, {610, 190}),
                                   belowTop(visibleSize_, 230));
    addLessons();
    addControls();
    // Must come after addLessons and addControls, since it touches the dots and both arrows, which
    // are null until then.
    showPageState(0);

    // Read before the flag is set on the next line; the other way round, no showing would count as
    // the first.
    isFirstIntroduction_ = !gameUser()->getIsDidGuide();
    gameUser()->setIsDidGuide(true);
    if (isFirstIntroduction_)
        QVFirebaseHelper::firebaseEvents("First_IntroShow");
    return true;
}

void HowToPlayLayer::addLessons()
{
    const Size page = resSize({645, 530});
    Node* window = bgNode_->addChildAt(ScissorNode::create(page), belowTop(visibleSize_, 600));
    window->setAnchorPoint(kAnchorCenter);

    pages_ = window->addChild(QVScrollPageLayer::create(page, page, kPageCount));
    pages_->setClipToBounds(true);
    pages_->setSwallowTouches(false);
    pages_->setDelegate(this);
    // Each lesson is centred in its page, i + 0.5 page widths along. The second, i = 1, sits at
    // 1.5 × 645 = 967.5 art pixels and plays "active2".
    for (int i = 0; i < kPageCount; ++i)
        pages_->addChildAt(loopingEffect(kGameAnimationCourse, format("active%d", i + 1)), page.at({i + 0.5f, 0.5f}));
}

void HowToPlayLayer::addControls()
{
    std::vector<Node*> dots;
    for (int page = 0; page < kPageCount; ++page) {
        dots.push_back(Sprite::createWithFrame("HowToPlayLayer/dot.png"));
        // The tag holds the page number, by which showPageState finds the dot to light.
        dots.back()->setTag(page);
    }
    dots_ = bgNode_->addChildAt(rowOf(dots, resNumber(12)), belowTop(visibleSize_, 880));

    const Point row = belowTop(visibleSize_, 970);
    const Point apart = resPoint({272, 0});
    leftArrow_ = addArrow("HowToPlayLayer/arrow_lfet.png", row - apart, -1);
    rightArrow_ = addArrow("HowToPlayLayer/arrow_right.png", row + apart, 1);
    menu_->addChildAt(textButton(kGreenButtonMid, "Help_Begin_Btn", 76, [this] { startItemAction(); }), row);
}

MenuItem* HowToPlayLayer::addArrow(const std::string& frame, Point place, int step)
{
    return menu_->addChildAt(pictureButton(frame, [this, step] { turnBy(step); }), place);
}

void HowToPlayLayer::showPageState(int page)
{
    for (Node* dot : dots_->getChildren())
        dot->setOpacity(dot->getTag() == page ? 255 : kDimDot);
    // Pages count from 0 and the text keys from 1, so page 0 shows "guide_1".
    caption_->setLabelString(format("guide_%d", page + 1));
    // An arrow at the end of its range is only dimmed. It can still be tapped, and turnBy ignores
    // that tap.
    leftArrow_->setOpacity(page == 0 ? kDimArrow : 255);
    rightArrow_->setOpacity(page == kPageCount - 1 ? kDimArrow : 255);
}

void HowToPlayLayer::turnBy(int step)
{
    // The check comes before the sound, so a tap past the first or last page is silent.
    const int page = pages_->getPage() + step;
    if (page < 0 || page >= kPageCount)
        return;
    playSoundEffect(kSoundEffectButton);
    // The caption and dots aren't updated here; that happens in scrollPageLayerWillScrollToPage,
    // the same way as for a swipe.
    pages_->moveToPage(page);
}

void HowToPlayLayer::startItemAction()
{
    playSoundEffect(kSoundEffectButton);
    if (isFirstIntroduction_)
        QVFirebaseHelper::firebaseEvents("First_IntroClose");
    dismiss();
}

void HowToPlayLayer::dismiss()
{
    // The lessons must not fade from a dialog that stays.
    if (isBusy())
        return;
    // The lessons get a fade of their own, started just before the base class begins to close the
    // dialog.
    pages_->runAction(fadeOut(0.4f));
    QVAlertLayer::dismiss();
}
