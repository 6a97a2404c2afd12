/*
 * Builds the dialog that offers automatic card moves: a looping demonstration, an explanation
 * naming the switch, and two buttons. init lays everything out and records in the user's profile
 * that the offer was made. Both buttons end in answer, which turns the setting on or leaves it
 * alone and then dismisses; the close action is separate and changes no setting.
 */
#include "dialogs/AutoCardTipLayer.h"

#include "common_ui/ButtonRow.h"
#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/language/QVLanguageHelper.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr char kCategory[] = "CardMoveTipLayer";
constexpr float kTextWidth = 615;  // art pixels
// A space between the switch's name and the texts around it, in points.
constexpr float kWordSpace = 6;

/// Chinese and Japanese set their words without spaces, so there the name touches the texts around it.
bool partsWordsWithSpaces()
{
    return !QVLanguageHelper::isChinese() && QVLanguageHelper::getCurrentLanguage() != kQVLanguageJapanese;
}

}  // namespace

bool AutoCardTipLayer::init()
{
    // The sprite frames must be loaded before the createWithFrame calls further down look them up
    // by name.
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    bgNode_->addChildAt(titleLabel("AutoCardTipLayer_Title"), belowTop(visibleSize_, 59));
    addDemonstration();
    addExplanation();

    const Point row = belowTop(visibleSize_, 900);
    // The buttons stand 162 art pixels to either side of the centre, and shareLabelSize takes both
    // so that their texts match in size.
    const Point apart = resPoint({162, 0});
    shareLabelSize({
        menu_->addChildAt(textButton(kBlueButtonSmall, "AutoCardTipLayer_Btn_Later", 52, [this] { answer(false); }),
                          row - apart),
        menu_->addChildAt(textButton(kGreenButtonSmall, "AutoCardTipLayer_Btn_TryNow", 52, [this] { answer(true); }),
                          row + apart),
    });

    // Recorded when the dialog is built, not when it is answered, so closing it without a choice
    // counts as shown too.
    gameUser()->setDidShowAutoCard(true);
    QVFirebaseHelper::firebaseEvents(kCategory, "DisPlay");
    return true;
}

void AutoCardTipLayer::addDemonstration()
{
    bgNode_->addChildAt(loopingEffect(kGameAnimationAutoCard), belowTop(visibleSize_, 400));
    bgNode_->addChildAt(Sprite::createWithFrame("HowToPlayLayer/corner.png"), belowTop(visibleSize_, 132))
        ->setScale(1.6f);
    bgNode_->addChildAt(Sprite::createWithFrame("HowToPlayLayer/link.png"), belowTop(visibleSize_, 676))
        ->setScale(1.6f);
}

void AutoCardTipLayer::addExplanation()
{
    // The middle label, larger and yellow, is the switch's name. The row is given kTextWidth as
    // its limit.
    Node* line =
        rowOf({boldLabel("AutoCardTipLayer_Des_1", 36), boldLabel("AutoCardTipLayer_Des_2", 42, 0, {255, 217, 41}),
               boldLabel("AutoCardTipLayer_Des_3", 36)},
              partsWordsWithSpaces() ? kWordSpace : 0, resNumber(kTextWidth));
    bgNode_->addChildAt(line, belowTop(visibleSize_, 730));
    Node* note =
        bgNode_->addChildAt(paragraph("AutoCardTipLayer_Des_4", 30, {kTextWidth, 76}), belowTop(visibleSize_, 795));
    // The note follows the row's scale: if a long translation has the row at 0.8, the note is
    // drawn at 0.8 as well and the two keep their proportions.
    note->setScale(line->getScale());
}

void AutoCardTipLayer::answer(bool switchOn)
{
    playSoundEffect(kSoundEffectButton);
    QVFirebaseHelper::firebaseEvents(kCategory, switchOn ? "now" : "later");
    // Later leaves the setting as it was instead of writing false.
    if (switchOn)
        gameUser()->setDidAutoCard(true);
    dismiss();
}

void AutoCardTipLayer::closeItemAction()
{
    playSoundEffect(kSoundEffectButton);
    // Over a parent dialog only this one is popped, which brings the parent back; answer dismisses
    // in either case.
    if (parentLayer_)
        popAlert();
    else
        dismiss();
}
