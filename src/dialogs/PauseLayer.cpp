/*
 * Builds the pause sheet, whose rows depend on the kind of game being played, and slides it in and
 * out itself. rowsFor picks the rows, buildSheet sizes the panel and places them, and
 * getItemSprite draws each face from a table. Taps are reported by code to the delegate.
 * isSliding_ is shared by opening, tapping and closing, and input is ignored while it is set.
 */
#include "dialogs/PauseLayer.h"

#include "common_ui/Buttons.h"
#include "platform/QVAdController.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

struct RowLook {
    PauseItemType type;
    const char* key;
    const char* icon;
};

// Every type that rowsFor returns needs an entry here, or getItemSprite gives its button a null
// face.
constexpr RowLook kRowLooks[] = {
    {kPauseItemWinningDeal, "GamePattern_Btn_WinningDeal", "CommonResources/newDealIcon.png"},
    {kPauseItemDrawOne, "SetLaley_Des_Draw1", "PauseLayer/draw1.png"},
    {kPauseItemDrawThree, "SetLaley_Des_Draw3", "PauseLayer/draw3.png"},
    {kPauseItemDailyChallenge, "GamePattern_Btn_DailyChallenge", "PauseLayer/challenge.png"},
    {kPauseItemReplay, "GamePattern_Btn_Replay", "CommonResources/replayIcon.png"},
    {kPauseItemHome, "PauseLayer_Home", "CommonResources/home.png"},
    {kPauseItemRankedMatch, "LeagueRush_Title", "CommonResources/rankedMatchIcon.png"},
    {kPauseItemGiveUp, "LeagueRush_GiveUpBtn", "CommonResources/giveUpIcon.png"},
};

// Points.
constexpr float kPanelWidth = 446.25f;
constexpr float kRowHeight = 75;
constexpr float kPanelMargin = 12.5f;
constexpr Point kRestingPlace{0, 10};

/// From the top.
std::vector<PauseItemType> rowsFor(bool ranked)
{
    // Checked first, so a ranked game gets these rows whatever the level pattern says. Neither
    // this list nor the daily challenge's offers a new deal.
    if (ranked)
        return {kPauseItemReplay, kPauseItemGiveUp};
    if (gameUser()->getLevelPatternType() == kLevelPatternDailyChallenge)
        return {kPauseItemReplay, kPauseItemHome};
    if (gameUser()->checkOpenRankedMatch())
        return {kPauseItemWinningDeal, kPauseItemReplay, kPauseItemRankedMatch, kPauseItemHome};
    return {kPauseItemWinningDeal, kPauseItemReplay, kPauseItemHome};
}

float bannerRoom()
{
    // Lifts the sheet above a visible banner with a gap of 4; without a banner it adds nothing.
    return QVAdController::isDisplayingBannerAd() ? QVAdController::getBannerAdHeight() + 4 : 0;
}

}  // namespace

bool PauseLayer::init(bool ranked)
{
    loadResources();
    if (!QVAlertLayer::init())
        return false;
    // The sheet brings its own slide, so the base class must not animate as well.
    setLayerAnimation(kQVAlertAnimationNone);
    // An unseen button as large as the screen, which turns a tap outside the rows into a close.
    menu_->addChildAt(MenuItem::create(visibleSize_, [this] { closeItemAction(); }), visibleSize_.center());
    buildSheet(rowsFor(ranked));
    QVFirebaseHelper::firebaseEvents("NewGameLayer", "DisPlay");
    return true;
}

void PauseLayer::buildSheet(const std::vector<PauseItemType>& rows)
{
    sheet_ = bgNode_->addChildAt(Node::create(visibleSize_), {0, -visibleSize_.height / 2}, 10);
    const Point foot{visibleSize_.width / 2, resNumber(130) + bannerRoom()};
    // Three rows need 3 × 75 + 2 × 12.5 = 250 points.
    const float height = kRowHeight * rows.size() + 2 * kPanelMargin;

    NineSlice* panel = sheet_->addChildAt(NineSlice::create("AlertLayer/PauseLayerBG.png"), foot);
    // Only a 1 × 1 piece at the centre stretches, so the corners keep their shape at any number of
    // rows.
    panel->setCapInsets({panel->getContentCenter(), {1, 1}});
    panel->setContentSize({kPanelWidth, height});
    panel->setAnchorPoint(kAnchorBottom);

    Menu* menu = sheet_->addChildAt(Menu::create(), {});
    // The centre of the top row, measured from the panel's foot. With three rows that is 250 -
    // 12.5 - 37.5 = 200 points, then 125 and 50, which leaves the same 12.5 margin at the bottom.
    Point place = foot + Point{0, height - kPanelMargin - kRowHeight / 2};
    for (const PauseItemType type : rows) {
        menu->addChildAt(QVMenuItemNormalSprite::create(getItemSprite(type), [this, type] { rowAction(type); }), place,
                         0, type);
        place.y -= kRowHeight;
    }
}

Sprite* PauseLayer::getItemSprite(PauseItemType type)
{
    const auto look = std::ranges::find(kRowLooks, type, &RowLook::type);
    if (look == std::end(kRowLooks))
        return nullptr;
    Sprite* face = Sprite::createWithFrame("PauseLayer/btn_Bg.png");
    const Size size = face->getContentSize();
    face->addChildAt(Sprite::createWithFrame(look->icon), {resNumber(70), 0.54f * size.height});
    face->addChildAt(boldLabel(look->key, 55, 440, kWhite), size.at({0.5f, 0.55f}) + resPoint({20, 0}));
    return face;
}

void PauseLayer::showInNode(Node* node)
{
    QVAlertLayer::showInNode(node);
    // Set until the last step of the sequence clears it, so taps in the first 0.4 seconds do
    // nothing. The sheet overshoots its place by 33 art pixels and settles back.
    isSliding_ = true;
    sheet_->runAction(sequence(sineInOut(moveTo(0.25f, kRestingPlace + resPoint({0, 33}))),
                               sineInOut(moveTo(0.15f, kRestingPlace)), call([this] { isSliding_ = false; })));
}

void PauseLayer::rowAction(PauseItemType type)
{
    if (isSliding_)
        return;
    playSoundEffect(kSoundEffectButton);
    reportMenuItem(type);
}

void PauseLayer::closeItemAction()
{
    // dismiss has this check too, but it would come too late: the close code would already have
    // been reported for a sheet that stays. The button sound is left to dismiss.
    if (isSliding_)
        return;
    reportMenuItem(kPauseItemClose);
    dismiss();
}

void PauseLayer::dismiss()
{
    if (isBusy() || isSliding_)
        return;
    // Not cleared on the way out, so neither a row nor a second dismiss can act while the sheet
    // leaves.
    isSliding_ = true;
    playSoundEffect(kSoundEffectButton);
    sheet_->runAction(
        sequence(sineOut(moveBy(0.15f, {0, 40})), sineIn(moveTo(0.28f, {0, -1.5f * visibleSize_.height}))));
    // The slide takes 0.15 + 0.28 = 0.43 seconds, so the base class removes the layer just after
    // it. Calling the base version directly avoids the isSliding_ check above.
    runAfter(0.45f, [this] { QVAlertLayer::dismiss(); });
}
