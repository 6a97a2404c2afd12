/*
 * Builds the level-up dialog and runs the payout of its coins. init reads the level and reward
 * from the user's profile, lays out the figure, title and reward, and stores the title the level
 * brings. Pressing the button or the back key starts okItemAction once: it reports the press,
 * flies the coins to a corner counter while the panel drops away, and reports payment when that is
 * over.
 */
#include "dialogs/LevelUpLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/GoldSprite.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/language/QVLanguageFit.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace {

// QVLanguageFitString turns the prefix into the frame name, as these words are pictures that
// differ by language.
Sprite* wordPicture(const std::string& prefix)
{
    return Sprite::createWithFrame(QVLanguageFitString::create(prefix)->getString());
}

}  // namespace

bool LevelUpLayer::init()
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    setLayerAnimation(kQVAlertAnimationFromBottom);
    // Kept in a field so that the amount shown and the amount flown to the counter are the same.
    gold_ = gameUser()->getGoldOfLevels();
    const int level = gameUser()->getUserLevel();

    bgNode_->addChildAt(titleLabel("LevelUpLayer_LevelUp"), belowTop(visibleSize_, 59));
    addLevel(level);
    bgNode_->addChildAt(Sprite::createWithFrame("LevelUpLayer/line.png"), belowTop(visibleSize_, 450));
    addReward();
    menu_->addChildAt(textButton("LevelUpLayer/ok.png", "GameOverLayer_Des_Done", 56, [this] { okItemAction(); }),
                      belowTop(visibleSize_, 655));
    QVFirebaseHelper::firebaseEvents("User_LevelShow", level);
    return true;
}

Point LevelUpLayer::getBackgroundPos()
{
    // Places the panel 48 art pixels below the window's centre.
    return windowCenter() - resPoint({0, 48});
}

void LevelUpLayer::addLevel(int level)
{
    Node* figure = rowOf({Sprite::createWithFrame("LevelUpLayer/upIcon.png"), wordPicture("LevelUpLayer/Lv"),
                          QVLabelSpriteFrame::create(std::to_string(level), "LevelUpLayer/LvNum/")},
                         6, resNumber(580));
    bgNode_->addChildAt(figure, belowTop(visibleSize_, 245));

    const int title = GameUser::getTitleIdOfUserLevel(level);
    gameUser()->setTitleId(title);
    // The badge appears only at the level where a title begins. If a title starts at level 5,
    // level 5 shows it and level 6, with the same title, passes null to rowOf.
    Sprite* badge =
        GameUser::getLevelOfTitleId(title) == level ? Sprite::createWithFrame("LevelUpLayer/new.png") : nullptr;
    bgNode_->addChildAt(rowOf({boldLabel(GameUser::getLvTitleOfLv(level), 50, 460), badge}, 8),
                        belowTop(visibleSize_, 385));
}

void LevelUpLayer::addReward()
{
    Node* reward = rowOf(
        {wordPicture("LevelUpLayer/reward"), Sprite::createWithFrame(kGoldIcon), plainLabel(std::to_string(gold_), 56)},
        8, resNumber(580));
    bgNode_->addChildAt(reward, belowTop(visibleSize_, 525));
}

void LevelUpLayer::okItemAction()
{
    // isBusy is tested first, so a press during an animation doesn't use up the single press.
    // After that the flag stays set, and the coins can't be claimed twice.
    if (isBusy() || std::exchange(isPressed_, true))
        return;
    playSoundEffect(kSoundEffectButton);
    QVFirebaseHelper::firebaseEvents("User_LevelClose", gameUser()->getUserLevel());
    reportMenuItem(kCodePressed);

    GoldSprite* counter = addChild(GoldSprite::createInCorner(kGoldCoins), 10000);
    const float flight = counter->showClaimGoldAction(gold_, bgNode_->getWorldPosition());
    // One and a half window heights below the bottom edge, far enough to take the whole panel out
    // of sight.
    const Point below{windowCenter().x, -1.5f * windowSize().height};
    bgNode_->runAction(sequence(sineOut(moveBy(0.15f, {0, 40})), sineIn(moveTo(0.28f, below))));
    // Lasts as long as the panel's two moves together, 0.15 + 0.28 seconds.
    shadowLayer_->runAction(fadeOut(0.43f));
    // Payment is reported 0.4 seconds after the flight: a flight of 1.2 seconds gives 1.6. The
    // animation is switched off first because the panel has already left, so the delegate's
    // dismissal has nothing to animate.
    runAfter(flight + 0.4f, [this] {
        setLayerAnimation(kQVAlertAnimationNone);
        reportMenuItem(kCodePaid);
    });
}
