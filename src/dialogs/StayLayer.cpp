/*
 * Builds a warning with the chips at risk, a button to go on and an underlined link to give up.
 * The caller's pending choice is only stored here and nothing in this code acts on it. The two
 * answers end differently: giving up reports a code and leaves the rest to the delegate, while
 * continuing closes the dialog directly.
 */
#include "dialogs/StayLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/Halo.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace {

constexpr char kCategory[] = "StayLayer";
constexpr Color kLinkColor{110, 226, 206};

}  // namespace

bool StayLayer::init(PauseItemType item, LevelPatternType pattern, CardPatternType cards, int year, int month, int day)
{
    // The sheet has to be loaded before addChipsAtStake() looks up the halo's light by its frame
    // name.
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    pauseItemType_ = item;
    patternType_ = pattern;
    cardType_ = cards;
    year_ = year;
    month_ = month;
    day_ = day;

    bgNode_->addChildAt(titleLabel("StayLayer_Title"), belowTop(visibleSize_, 59));
    addChipsAtStake();
    bgNode_->addChildAt(paragraph("PuzzleLayer_Warning", 36, {590, 100}), belowTop(visibleSize_, 365));
    menu_->addChildAt(textButton(kGreenButtonMid, "PuzzleLayer_Continue", 56, [this] { continueItemAction(); }),
                      belowTop(visibleSize_, 485));

    QVLabel* giveUp = boldLabel("PuzzleLayer_Give_Up", 40, 400, kLinkColor);
    giveUp->setLabelUnderline();
    menu_->addChildAt(QVMenuItemNormalSprite::create(rowOf({giveUp}), [this] { giveUpItemAction(); }),
                      belowTop(visibleSize_, 582));
    QVFirebaseHelper::firebaseEvents(kCategory, "DisPlay");
    return true;
}

void StayLayer::addChipsAtStake()
{
    // The halo and the chip row share this point. The halo is added first, so it turns behind the
    // chip.
    const Point place = belowTop(visibleSize_, 220);
    bgNode_->addChildAt(turningHalo(Sprite::createWithFrame("WatchVideoLayer/Light.png"), 1.2f), place);

    Sprite* chip = Sprite::create("AlertLayer/Chip.png");
    chip->setScale(1.25f);
    const int chips = gameUser()->getTempChipNum();
    // With 35 chips the label reads "-35". At zero or below there is no label, and rowOf()
    // receives a null as its second node.
    Node* loss = chips > 0 ? QVLabelSpriteFrame::create(format("-%d", chips), "WatchVideoLayer/goldNum/") : nullptr;
    bgNode_->addChildAt(rowOf({chip, loss}, 6), place);
}

void StayLayer::giveUpItemAction()
{
    QVFirebaseHelper::firebaseEvents(kCategory, "giveUp");
    playSoundEffect(kSoundEffectButton);
    reportMenuItem(kCodeGiveUp);
}

void StayLayer::continueItemAction()
{
    QVFirebaseHelper::firebaseEvents(kCategory, "continue");
    playSoundEffect(kSoundEffectButton);
    dismiss();
}
