/*
 * Places the day's wins between two milestones and plays the step to the latest one. init()
 * settles the rewards, the span and the timing, build() makes the nodes, and fill() moves the bar.
 * A positive gold_ means that a box is due: then onDailyMilestoneReached() opens it and ends with
 * onBoxOpened, otherwise the end of the filling calls onFilled.
 */
#include "dialogs/result/DailyWinPanel.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "profile/DataSource.h"
#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVRes.h"

#include <array>

namespace {

/// The wins of the day at which a box opens, after the 0 that the day starts from.
constexpr std::array kMilestones{0, 3, 8, 18, 33, 53};

// Art pixels, from the panel's bottom left.
constexpr Point kBarStart{42, 51};
constexpr float kBarLength = 550;
constexpr Point kBoxPlace{622, 74};
constexpr char kOpenBox[] = "GameOverLayer/boxOpen.png";

}  // namespace

bool DailyWinPanel::init(float wait, bool countsAsWin, Listener listener)
{
    // This must come before build(), which hands onHelp to the help button.
    listener_ = std::move(listener);
    const GameUser* user = gameUser();
    if (countsAsWin) {
        gold_ = user->getGoldBonusForWinNum(true);
        wands_ = user->getMagicBonusForWinNum();
    }
    // The count can run one ahead of the rewards, which must not cost the player the last box.
    const int wins = gold_ > 0 ? std::min(user->getAllWinNumOfDay(), kMilestones.back()) : user->getAllWinNumOfDay();
    // Finds the first milestone not below the wins, starting after the 0 so that next - 1 is
    // valid. 8 wins give 3 to 8, a full bar of 5/5; 9 wins give 8 to 18, shown as 1/10. Beyond 53
    // there is no next box, and creation fails.
    const auto next = std::lower_bound(kMilestones.begin() + 1, kMilestones.end(), wins);
    if (next == kMilestones.end())
        return false;
    const int previous = *(next - 1);
    span_ = *next - previous;
    // The content size read below is set in here.
    build();

    const float top = windowSize().height;
    const float height = getContentSize().height;
    // With the anchor in the centre, this leaves the lower edge half a height above the window.
    const Point outside{windowCenter().x, top + height};
    const Point inside{outside.x, top - height / 2 - resNumber(16, 70) - QVGameCommon::getiPhoneXFringeHeight()};
    setPosition(outside);
    runAction(sequence(delay(wait), backOut(moveTo(0.25f, inside))));

    const int reached = wins - previous;
    // A counted win starts one short, so 9 wins move from 0/10 to 1/10. The floor of 0 covers a
    // count of no wins.
    fill(wait + 0.4f, countsAsWin ? std::max(reached - 1, 0) : reached, reached);
    if (!countsAsWin && reached == span_)
        box_->setFrame(kOpenBox);
    if (gold_ > 0) {
        // The filling ends at wait + 1.0, the box opens at wait + 1.3 and the panel is out at wait
        // + 1.9, shortly before the listener is told at wait + 2.1.
        runAction(sequence(delay(wait + 1.3f), call([this] { onDailyMilestoneReached(); }), delay(0.25f),
                           backIn(moveTo(0.35f, outside)), hide()));
    }
    return true;
}

void DailyWinPanel::build()
{
    Sprite* plate = Sprite::createWithFrame("GameOverLayer/topBg.png");
    plate->setScale(1.6f);
    setContentSize(plate->getScaledSize());
    setAnchorPoint(kAnchorCenter);
    setScale(isTallLayout() ? 1 : 0.95f);
    addChildAt(plate, getContentCenter());

    const float middle = kBarStart.x + kBarLength / 2 - 16;
    addChildAt(boldLabel("Victory_Des", 48, 390, kWhite), resPoint({middle, 113}));
    bar_ = addChildAt(NineSlice::createWithFrame("GameOverLayer/progressBar.png"), resPoint(kBarStart));
    // Only a patch of 2 by 2 in the middle stretches, so the ends of the bar keep their shape at
    // different widths.
    bar_->setCapInsets({bar_->getContentCenter() - Point{1, 1}, {2, 2}});
    bar_->setAnchorPoint(kAnchorLeft);
    count_ = addChildAt(plainLabel("", 36, 0, kWhite), resPoint({middle, kBarStart.y}));
    count_->setOutline({12, 52, 24}, 1.5f);

    addChildAt(Sprite::createWithFrame("GameOverLayer/boxBg.png"), resPoint(kBoxPlace));
    box_ = addChildAt(Sprite::createWithFrame("GameOverLayer/Box.png"), resPoint(kBoxPlace));

    Sprite* mark = Sprite::createWithFrame("GameOverLayer/help.png");
    // The button is twice the size of the mark each way, which makes the small sign easier to hit.
    Node* reach = Node::create(mark->getContentSize() * 2);
    reach->addChildAt(mark, reach->getContentCenter());
    Menu* menu = addChildAt(Menu::create(), {});
    menu->addChildAt(QVMenuItemNormalSprite::create(reach, listener_.onHelp),
                     getContentSize().at(kAnchorTopRight) - resPoint({32, 38}));
}

void DailyWinPanel::showBar(float wins)
{
    bar_->setContentSize({resNumber(kBarLength) * wins / static_cast<float>(span_), bar_->getOriginalSize().height});
}

void DailyWinPanel::showCount(int wins)
{
    count_->setPlainText(format("%d/%d", wins, span_));
}

void DailyWinPanel::fill(float wait, int from, int to)
{
    showBar(from);
    showCount(from);
    const auto arrive = [this, to] {
        showCount(to);
        // With a box due the listener waits for onBoxOpened instead, which keeps the two calls
        // exclusive.
        if (gold_ == 0)
            listener_.onFilled();
    };
    runAction(sequence(delay(wait), easeOut(tween(0.6f, from, to, [this](float wins) { showBar(wins); }), 2.5f),
                       call(arrive)));
}

void DailyWinPanel::onDailyMilestoneReached()
{
    box_->setFrame(kOpenBox);
    box_->setScale(0.3f);
    box_->runAction(backOut(scaleTo(0.4f, 1)));
    addChildAt(passingEffect(kGameAnimationGoldChange), box_->getPosition());
    runAfter(0.8f, [this] { listener_.onBoxOpened(gold_, wands_); });
}
