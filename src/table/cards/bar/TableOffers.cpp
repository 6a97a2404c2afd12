/*
 * Runs the gift box on the stock and the two offer buttons that can come out of it. showAwardBox()
 * places the box and marks an offer as pending, startAwardBox() opens it and draws one of the
 * offers, and bringIn() flies that button to its corner and ends the pending state. A press goes
 * to the table's delegate only while the deal is being played. The buttons are kept after they
 * slide away and are used again for the next offer.
 */
#include "table/cards/bar/TableOffers.h"

#include "common_ui/Effects.h"
#include "common_ui/LuckySpinItem.h"
#include "common_ui/VideoGoldItem.h"
#include "platform/GameSound.h"
#include "platform/QVFirebaseHelper.h"
#include "table/cards/CardLayer.h"
#include "table/cards/bar/Banner.h"
#include "toolkit/core/QVRandomHelper.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kBoxZ = 1000;
constexpr int kMenuZ = 1001;
constexpr int kLuckySpinPercent = 70;
constexpr float kBoxOpening = 0.67f;
constexpr float kBoxVanishing = 0.3f;
constexpr float kTimeOnShow = 0.7f;
constexpr float kOffScreenX = -200;

void report(const char* event)
{
    QVFirebaseHelper::firebaseEvents("AwardBox", event);
}

void slideAway(Node* item)
{
    if (item)
        item->runAction(sineIn(moveTo(0.25f, {kOffScreenX, item->getPositionY()})));
}

}  // namespace

TableOffers::TableOffers(CardLayer& table) : table_(table)
{
    offerMenu_ = table.addChildAt(Menu::create(), {0, bannerOffset()}, kMenuZ);
}

void TableOffers::showAwardBox()
{
    awardBox_ = table_.addChild(createEffect(kGameAnimationAwardBox), kBoxZ);
    // Without a box the pending state must not begin, because only the arrival of an offer ends
    // it.
    if (!awardBox_)
        return;
    setOfferPending(true);
    placeAwardBox();
    awardBox_->setScale(0);
    awardBox_->runAction(backOut(scaleTo(0.25f, 1)));
    report("AwardBox_Display");
}

void TableOffers::placeAwardBox()
{
    if (awardBox_)
        awardBox_->setPosition(table_.getLayout().getPosForIndex_Deck() - resPoint({9, 40}));
}

void TableOffers::startAwardBox()
{
    // The pointer is given up at once, so a second call does nothing and placeAwardBox() leaves
    // the opening box alone. The box removes itself after 0.67 + 0.3 seconds.
    Skeleton* box = std::exchange(awardBox_, nullptr);
    if (!box)
        return;
    const auto release = [this] {
        // A draw of 70 or less brings the lucky spin, 71 or more the video.
        QVRandomHelper::randomIntBetween(1, 101) > kLuckySpinPercent ? showWatchVideoItem() : showLuckySpinItem();
    };
    box->play("active");
    box->runAction(sequence(delay(kBoxOpening), call(release), delay(kBoxVanishing), removeSelf()));
}

void TableOffers::showLuckySpinItem()
{
    if (!luckyItem_)
        luckyItem_ = offerMenu_->addChild(LuckySpinItem::create([this] { luckyItemSpinAction(); }));
    bringIn(luckyItem_, resNumber(210), nullptr, [this] {
        luckyItem_->startShakeAction();
        luckyItem_->showNewSprite();
    });
    report("LuckySpinItem_Display");
}

void TableOffers::showWatchVideoItem()
{
    if (!videoItem_)
        videoItem_ = offerMenu_->addChild(VideoGoldItem::create([this] { watchVideoItemAction(); }, true));
    // The video button starts its animation in the middle of the table and stays there for an
    // extra 0.7 seconds.
    bringIn(videoItem_, resNumber(220), sequence(call([this] { videoItem_->startAnimation(); }), delay(kTimeOnShow)),
            [this] { videoItem_->showNewSprite(); });
    report("WatchVideoItem_Display");
}

/// Out of the stock to the middle of the table, a pop, and down to its corner.
void TableOffers::bringIn(MenuItem* item, float restingY, Action* onShow, std::function<void()> onArrival)
{
    const Size size = table_.getContentSize();
    // Item positions are relative to the menu, which the banner may have raised, so a place on the
    // table needs this subtracted.
    const Point raised = offerMenu_->getPosition();
    item->setScale(0.3f);
    item->setPosition(table_.getLayout().getPosForIndex_Deck() - raised);
    // Taking off only half the raise centres the item in the space above the banner: a raise of
    // 100 puts it 50 above the table's middle. The resting height is not corrected and so rises
    // with the menu.
    item->runAction(sequence(scaleTo(0.2f, 1), delay(0.05f), sineInOut(moveTo(0.25f, size.center() - raised / 2)),
                             scaleTo(0.1f, 1.3f), scaleTo(0.1f, 1.05f), scaleTo(0.1f, 1), onShow, delay(kTimeOnShow),
                             sineInOut(moveTo(0.25f, {0.1f * size.width, restingY})),
                             call([this] { setOfferPending(false); }), call(std::move(onArrival))));
}

void TableOffers::hiddenLuckySpinItem()
{
    slideAway(luckyItem_);
}

void TableOffers::hiddenWatchVideoItem()
{
    slideAway(videoItem_);
}

void TableOffers::luckyItemSpinAction()
{
    press(&CardLayerDelegate::cardLayerDelegate_showLuckySpinLayer, "LuckySpinItem_Press");
}

void TableOffers::watchVideoItemAction()
{
    press(&CardLayerDelegate::cardLayerDelegate_WatchVideoLayer, "WatchVideoItem_Press");
}

void TableOffers::press(void (CardLayerDelegate::*event)(), const char* analyticsName)
{
    const GameData* deal = table_.getGameData();
    // A press that comes too late, after a win or during automatic play, is dropped before it
    // makes a sound or is reported.
    if (deal->checkWin() || table_.getIsAutoCard() || deal->getGameStatus() != kGameStatusPlaying)
        return;
    playSound(kSoundEffectButton);
    table_.tell(event);
    report(analyticsName);
}

void TableOffers::setEnabled(bool enabled)
{
    isEnabled_ = enabled;
    // The table's wish is stored apart from the pending state, so the end of an offer cannot
    // enable buttons that the table has disabled.
    offerMenu_->setEnabled(isEnabled_ && !isOfferPending_);
}

void TableOffers::setOfferPending(bool pending)
{
    isOfferPending_ = pending;
    // Passing the stored wish back in applies the new pending state without changing that wish.
    setEnabled(isEnabled_);
}

void TableOffers::hide()
{
    offerMenu_->setVisible(false);
    removeAndClear(awardBox_);
}

void TableOffers::moveAboveBanner(float offset)
{
    shiftForBanner(offerMenu_, offset);
}
