/*
 * Draws one table row and animates its changes of place and points. The row keeps the place and
 * points it shows apart from those of its entrant, so the data can already hold a new total while
 * the old one is on screen. setIndex and setCurPoints change what is shown; collectPoints brings
 * the total up to date in the middle of its animation. The arrow compares the shown place with the
 * old one stored in the entrant.
 */
#include "ranked/league/RankedMatchItem.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "platform/GameSound.h"
#include "ranked/RankedPictures.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr int kNoPlace = -1;
constexpr float kMiddle = 64;  // art pixels above the row's bottom

Point along(float x)
{
    return resPoint({x, kMiddle});
}

constexpr float kFigureCentre = 0.64f;  // of the badge, right of its cup
constexpr float kFigureRoom = 0.6f;

QVLabelSpriteFrame* pointsFigure(const std::string& figure)
{
    return QVLabelSpriteFrame::create(figure, "RankedMatchLayer/Num/");
}

/// A figure longer than play makes, as a damaged save may hold, shrinks to stay on its badge.
void fitOnBadge(Node* figure, const Node* badge)
{
    const float room = badge->getContentSize().width * kFigureRoom;
    const float width = figure->getContentSize().width;
    // A badge 200 wide leaves room for 120, so a figure of 150 is scaled to 0.8. Shorter figures
    // keep full size, and a width of 0 is never divided by.
    figure->setScale(width > room ? room / width : 1);
}

}  // namespace

bool RankedMatchItem::init(RankedMatchItemData* entrant, int index, bool showArrows)
{
    if (!entrant)
        return false;
    data_ = entrant;
    setContentSize(resSize(kArtSize));
    setAnchorPoint(kAnchorCenter);

    const char* plate = entrant->isPlayer() ? "RankedMatchLayer/itemBg1.png" : "RankedMatchLayer/itemBg2.png";
    addChildAt(Sprite::createWithFrame(plate), getContentCenter());
    place_ = addChildAt(plainLabel("", 52, 70, inkColor()), along(58));
    head_ = addChildAt(Sprite::create(), along(154));
    head_->setScale(0.8f);
    arrow_ = addChildAt(Sprite::create(), along(222));
    // The figure must exist before its badge, which takes it as a child; the placeholder is
    // replaced in showEntrant.
    points_ = pointsFigure("0");
    pointsBadge_ = addBadge(points_, 648);
    // Only a gain gets this badge. Otherwise changeBadge_ stays null, and collectPoints must allow
    // for that.
    if (entrant->isPlayer() && entrant->getChangePoints() > 0)
        changeBadge_ = addBadge(pointsFigure("+" + std::to_string(entrant->getChangePoints())), 484);
    setIndex(index);
    showEntrant();
    // The arrow needs the place that setIndex has just stored.
    if (showArrows)
        showUpOrDown();
    return true;
}

Color RankedMatchItem::inkColor() const
{
    return data_->isPlayer() ? Color{24, 65, 15} : Color{152, 63, 43};
}

Sprite* RankedMatchItem::addBadge(Node* figure, float x)
{
    Sprite* badge = addChildAt(Sprite::createWithFrame("RankedMatchLayer/numIcon.png"), along(x), 1);
    // As a child of the badge, the figure moves, shrinks and hides with it.
    badge->addChildAt(figure, badge->getContentSize().at({kFigureCentre, 0.5f}));
    fitOnBadge(figure, badge);
    return badge;
}

void RankedMatchItem::setIndex(int index)
{
    index_ = index;
    place_->setPlainText(std::to_string(index));
}

void RankedMatchItem::setCurPoints(int points)
{
    curPoints_ = points;
    points_->setString(std::to_string(points));
    // The figure is fitted again because its width changes with the number of digits.
    if (pointsBadge_)
        fitOnBadge(points_, pointsBadge_);
}

void RankedMatchItem::showEntrant()
{
    setCurPoints(data_->getCurPoints());
    head_->setFrame(headFrame(*data_));
    // The label is made anew, since the player and opponents differ in its kind and width.
    removeAndClear(name_);
    name_ = addChildAt(entrantName(*data_, 46, data_->isPlayer() ? 150 : 300, inkColor()), along(246));
    name_->setAnchorPoint(kAnchorLeft);
}

void RankedMatchItem::showUpOrDown()
{
    const int before = data_->getOldIndex();
    arrow_->setVisible(before != kNoPlace && before != index_);
    // A smaller place is better: from 5 to 3 the arrow points up. With no former place the arrow
    // is hidden, whichever picture it holds.
    arrow_->setFrame(index_ < before ? "RankedMatchLayer/up.png" : "RankedMatchLayer/down.png");
    // The shown place becomes the old one, so the same move is not told again next time.
    data_->setOldIndex(index_);
}

void RankedMatchItem::updataIndex(int index)
{
    // Staying in place leaves the arrow and the stored old place as they are.
    if (index == index_)
        return;
    setIndex(index);
    showUpOrDown();
}

void RankedMatchItem::updateUi(int index, RankedMatchItemData* entrant)
{
    data_ = entrant;
    setIndex(index);
    // With the old place forgotten, the next change of place only records itself and shows no
    // arrow.
    entrant->setOldIndex(kNoPlace);
    arrow_->setVisible(false);
    showEntrant();
}

void RankedMatchItem::showPointsAction()
{
    playSound(kSoundEffectTreasureDigGet);
    collectPoints();
}

void RankedMatchItem::showUpAction()
{
    playSound(kSoundEffectRankMoveUp);
    addChildAt(passingEffect(kGameAnimationPkIndexUp, "1"), getContentCenter(), 10);
    // The row climbs with its new total, so it never passes a row of more points showing fewer.
    collectPoints();
}

void RankedMatchItem::collectPoints()
{
    constexpr float kMergeTime = 0.2f;
    addChildAt(passingEffect(kGameAnimationPkIndexUp, "2"), getContentCenter(), 10);
    if (changeBadge_)
        changeBadge_->runAction(sequence(moveTo(kMergeTime, pointsBadge_->getPosition()), scaleTo(0.1f, 0), hide()));
    // The total changes at 0.2 seconds, as the gain arrives, and then the badge pops. The points
    // are read at that moment, so the entrant must hold the new total by then.
    pointsBadge_->runAction(sequence(delay(kMergeTime), call([this] { setCurPoints(data_->getCurPoints()); }),
                                     scaleTo(0.05f, 0), scaleTo(0.2f, 1.09f), scaleTo(0.2f, 1)));
}
