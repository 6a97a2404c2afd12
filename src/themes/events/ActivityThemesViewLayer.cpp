/*
 * Previews an event's background, card faces and back as a laid-out table, and sells or applies
 * the set. `init` fetches the set, builds the table and fixes the price that the button shows and
 * later charges. A tap pays if parts are missing, then applies the set and closes; without enough
 * coins it offers free ones and stays open. `didBuy_` tells the delegate whether the visit ended
 * in a purchase.
 */
#include "themes/events/ActivityThemesViewLayer.h"

#include "common_ui/Buttons.h"
#include "common_ui/CardFace.h"
#include "common_ui/GameBgFitSprite.h"
#include "common_ui/TimePlate.h"
#include "model/GameConfig.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "themes/screen/ThemesItem.h"
#include "themes/shop/ShopPieces.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr char kUseKey[] = "ThemesGuideLayer_Use";
constexpr int kColumns = 7;
constexpr int kFoundations = 4;
constexpr int kLowestCardShown = 7;
// Share of the card's vertical offset by which each deeper card is moved down.
constexpr float kCoveredCardStep = 0.27f;

}  // namespace

bool ActivityThemesViewLayer::init(DailyMissionType type)
{
    type_ = type;
    set_ = DataCfg::getDailyMissionActiviyCfg(type);
    // A negative background marks an event without a set. Failing here, before anything is loaded,
    // makes `create` return null, which the list checks for.
    if (set_.background < 0)
        return false;
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    // Opening the view counts as having seen the event, so its New mark does not come back.
    gameUser()->setDailyMissionTypeNew(type, false);

    Sprite* background = bgNode_->addChildAt(Sprite::create(GameBgFitSprite::getGameBgFileName(set_.background)),
                                             visibleSize_.at(kAnchorBottom));
    // Anchored at the bottom, so the scale set next extends the picture upwards and to both sides.
    background->setAnchorPoint(kAnchorBottom);
    background->setScale(DataCfg::getBgScale(set_.background));
    menu_->addChild(cornerCloseButton([this] { closItemAction(); }));
    menu_->addChild(coinButton([this] { goldCellItmeAction(); }));
    addTable();
    addBuyButton();
    return true;
}

void ActivityThemesViewLayer::loadResources()
{
    // Both sheets must be in before `addTable` creates sprites from their frames.
    addSpriteFramesWithFile("AlertLayer/ActivityThemesViewLayer.plist");
    addSpriteFramesWithFile(CardFace::kBackSheet);
}

void ActivityThemesViewLayer::addTable()
{
    const GameConfig* config = GameConfig::sharedGameConfig();
    // Leaves room for a cut-out; both rows are measured down from here.
    const float top = visibleSize_.height - (QVGameCommon::getiPhoneXFringeHeight() > 0 ? resNumber(72) : 0);
    const float topRow = top - resNumber(279, 293);
    const float tableau = top - resNumber(457, 482);
    const std::string back = ThemesItem::getPictureName({kThemesCardBack, set_.cardBack});
    // Column 3 is the middle of the seven, so column 0 lies three offsets to its left and column 6
    // three to its right. Each step of depth lowers the card by 0.27 of the vertical offset.
    const auto lay = [&](Node* card, int column, float y, int depth = 0) {
        bgNode_->addChildAt(card, {visibleSize_.width / 2 + (column - kColumns / 2) * config->getCardOffsetX(),
                                   y - depth * kCoveredCardStep * config->getCardOffsetY()});
    };

    for (int column = 0; column < kFoundations; ++column)
        lay(Sprite::createWithFrame("ActivityThemesViewLayer/suitStack.png"), column, topRow);
    lay(Sprite::createWithFrame(back), kColumns - 1, topRow);
    // Column 0 has just an open card, and column 6 has six backs under one. Backs are added first,
    // so that the open card lies on top.
    for (int column = 0; column < kColumns; ++column) {
        for (int depth = 0; depth < column; ++depth)
            lay(Sprite::createWithFrame(back), column, tableau, depth);
        // The numbers run from 7 in the first column to 13 in the last. Those below the jack are
        // spades and the rest clubs, so the preview shows both suits.
        const auto number = static_cast<CardNumTypes>(kLowestCardShown + column);
        lay(showCardFaceSprite(number < kCardNumJack ? kCardSuitSpades : kCardSuitClubs, number), column, tableau,
            column);
    }
}

Node* ActivityThemesViewLayer::showCardFaceSprite(CardSuitTypes suit, CardNumTypes number) const
{
    // Uses the set's face rather than the player's current one.
    return CardFace::create(suit, number, set_.cardFace);
}

void ActivityThemesViewLayer::addBuyButton()
{
    // Covers just the parts that the player lacks. A complete set costs 0, which also rules out a
    // discount and gives a plain button without a price.
    const int fullPrice = theme_shop::priceOfMissing(theme_shop::eventSet(type_));
    isDiscounted_ = fullPrice > 0 && theme_shop::isRunning(type_);
    price_ = isDiscounted_ ? theme_shop::eventPrice(fullPrice) : fullPrice;

    const float x = visibleSize_.width / 2;
    Sprite* face = price_ > 0 ? priceFace(kUseKey, price_, fullPrice, "ActivityThemesViewLayer/line.png")
                              : buttonFace(kGreenButtonMid, kUseKey, 60);
    menu_->addChildAt(QVMenuItemNormalSprite::create(face, [this] { buyItemAction(); }), {x, resNumber(360)});
    // The countdown appears just with a discount, since that lasts only while the event runs.
    if (isDiscounted_)
        bgNode_->addChildAt(
            TimePlate::create(gameUser()->getDailyMissionCoolTime(), TimePlate::kCommonFrame, TimePlate::kThemesLook),
            {x, resNumber(260)});
}

void ActivityThemesViewLayer::buyItemAction()
{
    playSoundEffect(kSoundEffectButton);
    if (price_ > 0) {
        // A failed payment leaves the view open and the player's themes unchanged.
        if (!theme_shop::buy(theme_shop::eventSet(type_), price_))
            return offerFreeCoins(this);
        // Set before `dismiss`, because the delegate reads it once the view has closed.
        didBuy_ = true;
        QVFirebaseHelper::firebaseEvents(isDiscounted_ ? "ActivityBuyDiscount" : "ActivityBuy",
                                         gameUser()->getDailyMissionType());
    }
    applySet();
    dismiss();
}

void ActivityThemesViewLayer::applySet()
{
    const GameUser* user = gameUser();
    // Both comparisons come before the loop, which changes the player's choices; after it the set
    // would look already chosen and no notification would go out.
    const bool isNewBackground = user->getGameBgID() != set_.background;
    const bool areNewCards = user->getCardFaceType() != set_.cardFace || user->getCardBackType() != set_.cardBack;
    for (const Theme theme : theme_shop::eventSet(type_))
        theme_shop::choose(theme);
    if (isNewBackground)
        notifications().post(kGameBgDidChanged);
    // Face and back share one notification, sent once even when both change.
    if (areNewCards)
        notifications().post(kCardFaceChanged);
}

void ActivityThemesViewLayer::goldCellItmeAction()
{
    playSoundEffect(kSoundEffectButton);
    offerFreeCoins(this);
}

void ActivityThemesViewLayer::closItemAction()
{
    playSoundEffect(kSoundEffectButton);
    layerDismiss();
}

void ActivityThemesViewLayer::layerDismiss()
{
    // An open offer of free coins is closed first, and the view itself stays until the next
    // request.
    if (dismissFreeCoinsOffer(this) || isBusy())
        return;
    playSoundEffect(kSoundEffectButton);
    dismiss();
}
