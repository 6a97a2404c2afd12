/*
 * Builds the home screen and answers its own buttons. init creates everything in its resting place
 * but hidden or at zero scale, and showLayerAction later moves it in from outside. The menu
 * buttons are wrapped by whenReady, so they ignore presses until the start-up sequence has set
 * doNextFinish_. What the buttons show follows the profile: a press changes the profile first, and
 * then refreshBotton compares it with shownMode_ and redraws if they differ.
 */
#include "shell/home/HomeLayer.h"

#include "common_ui/Effects.h"
#include "common_ui/GoldSprite.h"
#include "common_ui/HintSprite.h"
#include "common_ui/NormalItme.h"
#include "common_ui/VideoGoldItem.h"
#include "platform/GameSound.h"
#include "platform/Notifications.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "shell/home/HomeLayout.h"
#include "shell/home/buttons/CupItem.h"
#include "shell/home/buttons/HomeBottomItem.h"
#include "toolkit/widgets/QVMenuItemNormalSprite.h"

using home::fromTop;

namespace {

constexpr float kEnlarged = 1.6f;
constexpr float kTopBarHeight = 100;
constexpr float kTopBarRow = 46;
constexpr float kTopBarEntrance = 0.4f;
constexpr float kEntrance = 0.6f;
// Used here only to count down in the hint. The profile itself decides whether the challenge
// opens, so both must agree on the number.
constexpr int kWinsToOpenChallenge = 5;

Node* topBarFace(const std::string& icon)
{
    Node* face = Node::create({55, 55});
    face->addChildAt(Sprite::createWithFrame("HomeLayer/itemBg_min.png"), face->getContentCenter());
    face->addChildAt(Sprite::createWithFrame(icon), face->getContentSize().at({0.5f, 0.52f}));
    return face;
}

/// A face for the counter that takes in its coin and its plus sign, which stick out of it.
Node* faceAround(GoldSprite* counter)
{
    // The box starts as a single point at the counter's centre and grows around each child. The
    // counter's own content size does not enter into it.
    Point low = counter->getContentCenter();
    Point high = low;
    for (const Node* part : counter->getChildren()) {
        const Rect box = part->getBoundingBox();
        low = {std::min(low.x, box.origin.x), std::min(low.y, box.origin.y)};
        high = {std::max(high.x, box.origin.x + box.size.width), std::max(high.y, box.origin.y + box.size.height)};
    }
    // If the children span -20 to 110 across and 0 to 40 upwards, the face measures 130 + 20 by 40
    // + 8, that is 150 by 48.
    constexpr Point kMargin{10, 4};
    Node* face = Node::create({high.x - low.x + 2 * kMargin.x, high.y - low.y + 2 * kMargin.y});
    // Subtracting low moves the leftmost and lowest child edges onto the margin. With low.x at
    // -20, the counter shifts right by 30, and that edge lands at 10.
    face->addChildAt(counter, counter->getContentCenter() + kMargin - low);
    return face;
}

}  // namespace

bool HomeLayer::init()
{
    GameUser* user = gameUser();
    user->canCollectDailyBonus();
    user->checkTimeOfDay();
    user->setNoOperationTime();
    // Remembers the mode the play buttons are built for, so that refreshBotton has something to
    // compare with.
    shownMode_ = user->getCardPatternType();

    menu_ = addChild(Menu::create(), 2);
    showTopBar();
    showLogo();
    showBottomNode();
    // Both columns need their x before they are laid out, since placeIn reads it to position each
    // button.
    left_.x = resNumber(75);
    right_.x = windowSize().width - left_.x;
    showRightItem();
    showLefItem();
    setBackKeyHandler([this] { onBackKey(); });
    return true;
}

void HomeLayer::onEnter()
{
    // onExit stops the observing, so it has to be set up again on each entry and not once in init.
    observe(kNotificationShowIDFA, [this] { showIDFALayer(); });
}

void HomeLayer::saveProgressState(int state)
{
    // Only a finished restore replaces what the screen was drawn from; the other states need no
    // redraw.
    if (state != kSaveProgressRestored)
        return;
    coins_->updateNum();
    refreshBotton();
    showRightItem();
    showLefItem();
}

// The top

void HomeLayer::showTopBar()
{
    const float width = windowSize().width;
    Sprite* band = Sprite::create("AlertLayer/HomeLayerTopBG.png");
    band->setAnchorPoint(kAnchorBottom);
    band->setScale(kEnlarged);
    addToTopBar(this, band, {width / 2, fromTop(kTopBarHeight + 12)}, 1);

    const auto addButton = [this](Node* face, float x, std::function<void()> action) {
        addToTopBar(menu_, QVMenuItemNormalSprite::create(face, whenReady(std::move(action))), {x, fromTop(kTopBarRow)},
                    100);
    };
    addButton(topBarFace("HomeLayer/statistics.png"), resNumber(59), [this] { statisticsItemAction(); });
    addButton(topBarFace("HomeLayer/seting.png"), resNumber(155), [this] { setItemAction(); });
    coins_ = GoldSprite::create(kGoldCoinsPlusHome);
    addButton(faceAround(coins_), width - resNumber(170), [this] { goldItemAction(); });
}

// The node waits hidden at its final place, which showLayerAction later reads as the target of its
// move.
void HomeLayer::addToTopBar(Node* parent, Node* node, Point place, int zOrder)
{
    node->setVisible(false);
    topBar_.push_back(parent->addChildAt(node, place, zOrder));
}

void HomeLayer::showLogo()
{
    logo_ = addChildAt(Node::create(), {windowCenter().x, fromTop(isTallLayout() ? 470 : 262)});
    logo_->addChild(loopingEffect(kGameAnimationGameLogo));
    logo_->setScale(0);
}

// Takes each node's current position as its destination, moves it off to the side and lets it
// travel back. It must therefore start while the nodes are at rest: in mid-flight it would take a
// passing position for the destination. It returns the 0.6 seconds of the columns and the logo,
// which outlast the top bar's 0.4.
float HomeLayer::showLayerAction()
{
    const float width = windowSize().width;
    for (Node* node : topBar_) {
        const Point place = node->getPosition();
        node->setPositionY(place.y + width / 2);
        node->setVisible(true);
        node->runAction(moveTo(kTopBarEntrance, place));
    }
    // On a screen 640 wide, the left column starts at -320 and the right one at 960, both well out
    // of sight.
    for (const auto& [column, startX] : {std::pair{&left_, -width / 2}, {&right_, 1.5f * width}}) {
        for (MenuItem* button : column->buttons) {
            const Point place = button->getPosition();
            button->setPositionX(startX);
            button->setScale(0.5f);
            button->setVisible(true);
            // The tag lets placeIn stop this entrance when a column is laid out again before it
            // ends.
            button->runAction(spawn(scaleTo(kEntrance, 1), backOut(moveTo(kEntrance, place))), home::kEntranceTag);
        }
    }
    // Their countdowns stopped while the buttons waited hidden for the entrance.
    for (NormalItme* button : {rankedItem_, passItem_}) {
        if (button && button->isVisible())
            button->updateTimeNum();
    }
    logo_->runAction(backOut(scaleTo(kEntrance, 1)));
    return kEntrance;
}

// The play buttons

void HomeLayer::showBottomNode()
{
    const float middle = windowCenter().x;
    const float toggleRow = resNumber(470, 520);
    addChildAt(Sprite::createWithFrame("HomeLayer/btn_gray.png"), {middle, toggleRow});
    drawOneItem_ = addBottomItem(kHomeBottomItemDrawOne, {middle - resNumber(100), toggleRow});
    drawThreeItem_ = addBottomItem(kHomeBottomItemDrawThree, {middle + resNumber(100), toggleRow});
    playItem_ = addBottomItem(kHomeBottomItemPlay, {middle, resNumber(332, 370)});
    playItem_->setZOrder(10);
    addBottomItem(kHomeBottomItemDailyChallenge, {middle, resNumber(190, 215)});
    if (gameUser()->getFirstShowHomeFinger())
        showFirstFinger();
}

HomeBottomItem* HomeLayer::addBottomItem(HomeBottomItemTypes type, Point position)
{
    return menu_->addChildAt(HomeBottomItem::create(whenReady([this, type] { itemAction(type); }), type), position);
}

void HomeLayer::showFirstFinger()
{
    finger_ =
        playItem_->addChildAt(loopingEffect(kGameAnimationFinger), playItem_->getContentSize().at({0.85f, 0.52f}), 10);
    // If there was no effect to show, the profile's flag stays set and the finger gets another
    // chance the next time home is built.
    if (!finger_)
        return;
    gameUser()->setFirstShowHomeFinger(false);
    finger_->setOpacity(0);
    finger_->runAction(sequence(delay(3), fadeIn(0.25f)));
}

void HomeLayer::refreshBotton()
{
    const CardPatternType mode = gameUser()->getCardPatternType();
    // Stores the new mode and tests the old one in a single step, so an unchanged mode costs no
    // redraw.
    if (std::exchange(shownMode_, mode) == mode)
        return;
    const bool drawsThree = mode == kCardPatternDrawThree;
    drawOneItem_->refreshUi(!drawsThree);
    drawThreeItem_->refreshUi(drawsThree);
    playItem_->refresPlayIcon(drawsThree);
}

// Presses

MenuCallback HomeLayer::whenReady(std::function<void()> action, Click click)
{
    // The flag is read at the moment of the press, not when the button is made, so buttons built
    // during the start-up sequence come alive once it is over.
    return [this, action = std::move(action), click] {
        if (!doNextFinish_)
            return;
        // A silent click also leaves the idle time alone, not just the sound.
        if (click == Click::sounds) {
            gameUser()->setNoOperationTime();
            playSound(kSoundEffectButton);
        }
        action();
    };
}

void HomeLayer::watchVideoItemAction()
{
    gameUser()->setNewGameShowNewSp(false);
    videoItem_->hiddenNewSprite();
    showWatchVideoLayer();
}

void HomeLayer::trophyRoomItemAction()
{
    showTrophyRoomLayer();
    cupItem_->hiddenNewSprite();
}

void HomeLayer::itemAction(HomeBottomItemTypes type)
{
    // Pressing any of the bottom buttons ends the pointing finger, whether or not it was the play
    // button.
    removeAndClear(finger_);
    switch (type) {
    case kHomeBottomItemDrawOne:
        return chooseDrawMode(kCardPatternDrawOne);
    case kHomeBottomItemDrawThree:
        return chooseDrawMode(kCardPatternDrawThree);
    case kHomeBottomItemPlay:
        return play();
    // While the challenge is locked, the hint tells how many wins are missing: after 3 wins it
    // says 2.
    case kHomeBottomItemDailyChallenge:
        if (gameUser()->checkCanEnterDailyChallenge())
            showDailyChallengeLayer();
        else
            HintSprite::showHintSpriteActionAutoTextWithNum("DailyChallengeGuide_Des6", this,
                                                            kWinsToOpenChallenge - gameUser()->getWinLevelNum());
    }
}

void HomeLayer::chooseDrawMode(CardPatternType mode)
{
    // Pressing the mode already in use changes nothing, not even the level pattern.
    if (gameUser()->getCardPatternType() == mode)
        return;
    gameUser()->setCardPatternType(mode);
    gameUser()->setLevelPatternType(kLevelPatternNormal);
    refreshBotton();
}

void HomeLayer::play()
{
    // The level pattern is reset before the delegate hears of it, so a pattern left from another
    // kind of game does not carry over.
    gameUser()->setLevelPatternType(kLevelPatternNormal);
    if (delegate_)
        delegate_->homeLayerDelegate_showGameLayer();
}
