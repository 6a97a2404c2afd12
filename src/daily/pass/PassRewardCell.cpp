/*
 * Builds the card of one pass reward and takes it from locked through open to claimed. init adds
 * the parts its starting state needs; unlock and showClaimed each make one step and ignore calls
 * in any other state. So state_ also tells which parts exist, above all button_. The cell only
 * reports taps through onTap_ and shows results, while paying is left to its owner.
 */
#include "daily/pass/PassRewardCell.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "common_ui/VideoButton.h"
#include "daily/pass/PassPieces.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVIgnoreMoveMenu.h"
#include "toolkit/widgets/effects/Squash.h"

namespace {

struct CardLook {
    GameAnimationType skeleton;
    const char* locked;
    const char* unlocking;
    const char* open;
};

/// By kind.
constexpr CardLook kCards[] = {{kGameAnimationPassBlue, "loop", "claim", "loop"},
                               {kGameAnimationPassGold, "stop", "claim", "idle"},
                               {kGameAnimationPassBig, "play_loop", "play", "play_loop"}};
constexpr Size kCardSize{240, 170};
constexpr Size kGrandPrizeSize{600, 330};

/// More patient with the finger than a list's usual menu.
class CellMenu : public QVIgnoreMoveMenu {
public:
    void onTouchMoved(const Touch& touch) override
    {
        // A finger that strays 39 units still presses the item; from 40 on the press is dropped,
        // so a drag does not count as a tap.
        if (touch.startLocation.distanceTo(touch.location) >= kSlack)
            setPressedItem(nullptr);
    }
    // A cancelled touch is handled like a lifted finger, so a press still held is not simply lost.
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    static constexpr float kSlack = 40;
};

/// An invisible button that shrinks the card it lies on.
class LockedArea : public MenuItem {
public:
    void selected() override { press(true); }
    void unselected() override { press(false); }

private:
    void press(bool pressed)
    {
        pressed ? MenuItem::selected() : MenuItem::unselected();
        // The parent is the menu and its parent the cell, so the area must stay a direct child of
        // menu_ for the right node to shrink.
        getParent()->getParent()->setScale(pressed ? QVMenuItemNormalSprite::kPressedScale : 1);
    }
};

Node* amountNode(const char* icon, int amount, bool big)
{
    // Null keeps an absent reward out of the row, so a card with gold alone shows one picture.
    if (amount < 1)
        return nullptr;
    const Size size = resSize(big ? Size{180, 150} : Size{100, 110});
    Node* node = Node::create(size);
    node->addChildAt(passSprite(icon), size.at({0.5f, 0.6f}))->setScale(big ? 1 : 0.7f);
    const Point foot = size.at({0.5f, 0.17f});
    if (big)
        node->addChildAt(passSprite("caidai"), foot - resPoint({0, 6}));
    node->addChildAt(
        big ? passDigits(format("+%d", amount), "yellowNum") : passDigits(std::to_string(amount), "rewardNum"), foot);
    return node;
}

}  // namespace

bool PassRewardCell::init(Kind kind, Reward reward, State state, std::function<void()> onTap)
{
    // The fields are set first because isBig, rewardPlace and the methods that add parts read
    // them.
    kind_ = kind;
    reward_ = reward;
    state_ = state;
    onTap_ = std::move(onTap);
    setContentSize(resSize(isBig() ? kGrandPrizeSize : kCardSize));
    setAnchorPoint(kAnchorCenter);
    addCard();
    addChildAt(getRawardNode(), rewardPlace(), 2);

    auto* menu = make<CellMenu>();
    menu->setClipToBounds(true);
    menu_ = addChildAt(menu, {}, 6);
    switch (state) {
    case State::locked:
        addLock();
        break;
    case State::open:
        addButton();
        break;
    case State::claimed:
        // A reward claimed earlier shows its full tick at once; only showClaimed draws it
        // gradually.
        addTick()->setPercentage(100);
        break;
    }
    return true;
}

void PassRewardCell::addCard()
{
    if (isBig()) {
        addChildAt(Sprite::create("AlertLayer/PassLastItemBg.png"), getContentCenter())->setScale(1.6f);
        addChildAt(boldLabel("Pass_GrandPrizeDes", 48, 460, {120, 58, 24}), belowTop(getContentSize(), 42), 4);
    }
    // Indexed by kind, so the rows of kCards must keep the order of the Kind enumerators.
    const CardLook& look = kCards[static_cast<int>(kind_)];
    card_ = addChildAt(loopingEffect(look.skeleton, state_ == State::locked ? look.locked : look.open),
                       isBig() ? rewardPlace() : getContentCenter(), 1);
}

Point PassRewardCell::rewardPlace() const
{
    return getContentSize().at({0.5f, isBig() ? 0.47f : 0.59f});
}

Node* PassRewardCell::getRawardNode() const
{
    // Makes new nodes at each call, which lets raiseReward send off a copy while the card keeps
    // its own.
    return rowOf({amountNode("gold", reward_.gold, isBig()), amountNode("magic", reward_.wands, isBig())},
                 isBig() ? resNumber(50) : 0);
}

void PassRewardCell::addLock()
{
    lock_ = addChildAt(loopingEffect(kGameAnimationPassLock, "idle", isBig() ? 1.2f : 1),
                       getContentSize().at(kAnchorBottomRight) + resPoint({-18, 20}), 7);
    lockedArea_ = menu_->addChildAt(make<LockedArea>(), getContentCenter());
    lockedArea_->setContentSize(getContentSize());
    // Gets the same callback as the button; the receiver tells the two apart by getState.
    lockedArea_->setCallback(onTap_);
}

void PassRewardCell::addButton()
{
    button_ = menu_->addChildAt(VideoButton::create(getBtnNode(), onTap_), getContentSize().at(kAnchorBottom));
}

Node* PassRewardCell::getBtnNode() const
{
    // A free reward needs no video and gets no icon. Its text may then be 160 wide instead of 112.
    Sprite* icon = kind_ == Kind::free ? nullptr : Sprite::createWithFrame(kVideoIcon);
    if (icon && !isBig())
        icon->setScale(0.7f);
    QVLabel* text =
        isBig() ? boldLabel("GameOver_SpinClaim", 52, 180) : boldLabel("GameOver_SpinClaim", 40, icon ? 112 : 160);
    return buttonFace(isBig() ? kGreenButtonSmall : "CommonResources/Btn_Green_small1.png", rowOf({icon, text}, 3));
}

ProgressBar* PassRewardCell::addTick()
{
    ProgressBar* tick = addChildAt(ProgressBar::create(passSprite("gou")),
                                   getContentSize().at(kAnchorBottomRight) + resPoint({-28, 26}), 7);
    tick->setScale(isBig() ? 1.2f : 1);
    return tick;
}

void PassRewardCell::setLoading(bool loading)
{
    // button_ is null while the card is locked, so the state is asked before the pointer is used.
    if (state_ == State::open)
        button_->setLoading(loading);
}

bool PassRewardCell::isLoading() const
{
    return state_ == State::open && button_->isLoading();
}

void PassRewardCell::unlock()
{
    // A second call would lay another button over the first.
    if (state_ != State::locked)
        return;
    state_ = State::open;
    // Covers the whole card, so it has to make way for the button to receive taps.
    lockedArea_->setVisible(false);
    if (lock_)
        lock_->play("locked");
    // The unlocking animation plays once, and the open one is queued behind it to loop.
    if (const CardLook& look = kCards[static_cast<int>(kind_)]; card_) {
        card_->play(look.unlocking);
        card_->queue(look.open, true);
    }
    addButton();
    // addButton puts the button up at full size; it starts from zero here so that it can pop up.
    button_->setScale(0);
    button_->runAction(squash());
}

void PassRewardCell::showClaimed()
{
    if (state_ != State::open)
        return;
    state_ = State::claimed;
    // Disabled at once, as another tap during the quarter second of shrinking could claim again.
    button_->setEnabled(false);
    // The pop from unlock may still be running and would fight the shrinking over the scale.
    button_->stopAllActions();
    button_->runAction(sequence(scaleTo(0.25f, 0), hide()));
    addTick()->runAction(progressFromTo(0.4f, 0, 100));
}

void PassRewardCell::raiseReward(Node* stage) const
{
    // The stage has its own coordinates, so the place goes through world space.
    const Point start = stage->convertToNodeSpace(convertToWorldSpace(rewardPlace()));
    // Applied twice, so the copy climbs 150 in 1.2 seconds and fades during the second half.
    const Point rise{0, 75};
    stage->addChildAt(getRawardNode(), start, 101)
        ->runAction(sequence(moveBy(0.55f, rise), spawn(moveBy(0.65f, rise), fadeOut(0.65f)), removeSelf()));
}
