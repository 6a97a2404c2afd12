/*
 * Lets the player pick a number of stars and then opens the store page. At first there is a
 * question, a row of unlit stars with a looping animation on the middle one, and a grey submit
 * face that takes no press. Pressing a star leads through starItemAction() to updateWithStar(),
 * which puts a verdict in place of the question and the real button in place of the grey face.
 * Another star can still be pressed afterwards; the number only decides what is shown.
 */
#include "settings/rating/EvaluateLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "profile/DataSource.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

// In art pixels.
constexpr float kStarsDepth = 235;
constexpr float kStarStep = 120;
constexpr float kCaptionDepth = 392;
constexpr float kSubmitDepth = 544;
constexpr float kSubmitFontSize = 68;

constexpr Color kTopRatingColor{110, 235, 80};
constexpr Color kLesserRatingColor{255, 190, 90};

}  // namespace

bool EvaluateLayer::init()
{
    // The frames have to be registered before the stars and the submit face ask for them by name.
    addSpriteFramesWithFile("AlertLayer/EvaluateLayer.plist");
    if (!QVAlertLayer::init())
        return false;
    addTitleBar("Evaluate_Title");
    addStars();
    caption_ =
        bgNode_->addChildAt(paragraph("Evaluate_Des", 44, {560, 130}), belowTop(visibleSize_, kCaptionDepth + 14));
    addSubmit();
    pointer_ = bgNode_->addChildAt(loopingEffect(kMapAnimationRateUs, "loop"), belowTop(visibleSize_, kStarsDepth), 3);
    return true;
}

void EvaluateLayer::addStars()
{
    for (int i = 0; i < kStars; ++i) {
        Sprite* face = Sprite::createWithFrame("EvaluateLayer/btnBg.png");
        highlights_[i] =
            face->addChildAt(Sprite::createWithFrame("EvaluateLayer/select.png"), face->getContentCenter());
        highlights_[i]->setVisible(false);
        // The division is between integers, 5 / 2 = 2, so the stars stand at -240, -120, 0, 120
        // and 240 around the middle.
        const Point place = belowTop(visibleSize_, kStarsDepth) + resPoint({(i - kStars / 2) * kStarStep, 0});
        menu_->addChildAt(QVMenuItemNormalSprite::create(face, [this, i] { starItemAction(i + 1); }), place, 0, i + 1);
    }
}

void EvaluateLayer::addSubmit()
{
    const Point place = belowTop(visibleSize_, kSubmitDepth);
    // A mere picture in the same place as the button; updateWithStar() swaps the two.
    greySubmit_ =
        bgNode_->addChildAt(buttonFace("EvaluateLayer/btn_gray.png", "Evaluate_Submit", kSubmitFontSize), place);
    submit_ = textButton(kGreenButtonMid, "Evaluate_Submit", kSubmitFontSize, [this] { submitItemAction(); });
    menu_->addChildAt(submit_, place)->setVisible(false);
}

void EvaluateLayer::starItemAction(int stars)
{
    playSoundEffect(kSoundEffectButton);
    updateWithStar(stars);
}

void EvaluateLayer::updateWithStar(int stars)
{
    removeAndClear(pointer_);
    // Three stars light the highlights 0, 1 and 2 and put out 3 and 4, so a lower choice also
    // undoes a higher one.
    for (int i = 0; i < kStars; ++i)
        highlights_[i]->setVisible(stars > i);

    removeAndClear(caption_);
    Sprite* face = Sprite::createWithFrame(format("EvaluateLayer/%d.png", stars));
    QVLabel* verdict =
        boldLabel(format("Evaluate_Star%d", stars), 56, 440, stars == kStars ? kTopRatingColor : kLesserRatingColor);
    caption_ = bgNode_->addChildAt(rowOf({face, verdict}, resNumber(16)), belowTop(visibleSize_, kCaptionDepth));

    submit_->setVisible(true);
    greySubmit_->setVisible(false);
}

void EvaluateLayer::submitItemAction()
{
    // A press that acceptPress() turns down neither opens the page nor marks the game as rated.
    if (!acceptPress())
        return;
    QVGameCommon::openRateUrl();
    appInfo()->setDidRate(true);
    dismiss();
}
