/*
 * Lays the standings out as rows in a scrolling list and animates the player's gain. Each row is
 * kept by entrant id, so new standings move or refill existing rows. playerY_ holds the player's
 * true position in the list, and stickPlayerRow derives the visible one from it, the scroll offset
 * and the covered foot. Whatever changes one of these must therefore stick the row again, which
 * scrollTo does.
 */
#include "ranked/league/LeagueTable.h"

#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr float kMargin = 6;
constexpr int kPodium = 3;
constexpr float kPause = 0.5f;
constexpr float kSwellScale = 1.1f;
constexpr float kSwellTime = 0.2f;
constexpr float kMoveTime = 0.5f;
constexpr float kSettleTime = 0.7f;
/// On the screen a climb lifts the player's row by this many rows, however many places it takes.
constexpr float kClimbRise = 2.3f;

float rowHeight()
{
    return resNumber(RankedMatchItem::kArtSize.height);
}

/// The player's row rests this far above the top of the panel that seeks an opponent, and rises with it.
float restAbovePanel()
{
    return resNumber(39.5f, 55.5f);
}

}  // namespace

int LeagueTable::placeOfPlayer(const Standings& standings)
{
    const auto player = std::ranges::find_if(standings, [](const auto& entrant) { return entrant->isPlayer(); });
    // Places count from 1. Standings without the player give one more than their size, so ten such
    // rows give 11.
    return static_cast<int>(player - standings.begin()) + 1;
}

bool LeagueTable::init(Size size, float foot, const Standings& standings, bool showArrows)
{
    setContentSize(size);
    foot_ = foot;
    list_ = addChild(QVScrollLayer::createList(size, kQVScrollLayerStyleVertical));
    // The extra foot at the end lets the last row scroll clear of whatever covers the bottom.
    list_->setContentSize({size.width, standings.size() * rowHeight() + 2 * kMargin + foot});
    list_->setSwallowTouches(false);

    int place = 0;
    for (RankedMatchItemData* entrant : standings) {
        ++place;
        // The player's row is drawn above the others, as it overlaps them when it sticks to an
        // edge or climbs.
        rows_[entrant->getId()] = list_->addChildAt(RankedMatchItem::create(entrant, place, showArrows), slotOf(place),
                                                    entrant->isPlayer() ? 1 : 0);
    }
    playerRow_ = rows_.at(kRankedPlayerId);
    playerY_ = playerRow_->getPositionY();
    // The delegate is set only once playerRow_ and playerY_ are known, because scrolling uses
    // both.
    list_->setDelegate(this);
    scrollTo(offsetResting(playerRow_->getIndex()));
    return true;
}

Point LeagueTable::slotOf(int place) const
{
    // This is the middle of the row, measured down from the list's top: with rows of 125, place 1
    // lies 68.5 below it and place 2 193.5.
    return list_->getContentSize().at(kAnchorTop) - Point{0, kMargin + (place - 0.5f) * rowHeight()};
}

float LeagueTable::offsetPutting(int place, float bottom) const
{
    const float top = getContentSize().height - list_->getContentSize().height;
    // An offset of 0 shows the list's end and top shows its start. With a view of 800, a list of
    // 1400 and rows of 125, place 8 has its lower edge at 394; to put it 40 above the foot takes
    // -354, within -600 to 0. The list must be at least as tall as the view for clamp to be valid.
    return place <= kPodium ? top : std::clamp(bottom - (slotOf(place).y - rowHeight() / 2), top, 0.0f);
}

float LeagueTable::offsetResting(int place) const
{
    return offsetPutting(place, restAbovePanel());
}

float LeagueTable::offsetAfterClimb(int place) const
{
    return offsetPutting(place, restAbovePanel() + kClimbRise * rowHeight());
}

void LeagueTable::scrollTo(float offset)
{
    list_->setShowView({0, offset}, true);
    stickPlayerRow();
}

void LeagueTable::stickPlayerRow()
{
    // The negated offset is the list height that lies at the view's bottom edge. The row is held
    // half a row inside the uncovered view, while playerY_ stays unchanged so that it can return
    // to its slot.
    const float bottom = -list_->getContentOffset().y;
    const float lowest = bottom + covered_ + rowHeight() / 2;
    const float highest = bottom + getContentSize().height - rowHeight() / 2;
    playerRow_->setPositionY(std::min(std::max(playerY_, lowest), highest));
}

void LeagueTable::coverFoot(float seconds)
{
    // Off the podium the rows rise with the panel, so that the player's row keeps resting on it.
    const float from = list_->getContentOffset().y;
    // The offset stops at 0, the list's end: a foot of 200 takes -354 to -154, but -100 only to 0.
    const float to = playerRow_->getIndex() > kPodium ? std::min(from + foot_, 0.0f) : from;
    runAction(backOut(tween(seconds, 0, 1, [this, from, to](float progress) {
        // The covered height is set before scrolling, because the row is placed by it. The easing
        // runs a little past 1 and back, and both values follow.
        covered_ = progress * foot_;
        scrollTo(std::lerp(from, to, progress));
    })));
}

void LeagueTable::showStandings(const Standings& standings)
{
    int place = 0;
    for (RankedMatchItemData* entrant : standings) {
        // The standings must hold the entrants the table was built with; an unknown id throws.
        RankedMatchItem* row = rows_.at(entrant->getId());
        row->updateUi(++place, entrant);
        row->setPosition(slotOf(place));
    }
    // The loop has put the player's row in its new slot, so this is its true position until
    // scrollTo sticks it.
    playerY_ = playerRow_->getPositionY();
    scrollTo(offsetResting(playerRow_->getIndex()));
}

float LeagueTable::showGain(const Standings& standings)
{
    const int place = placeOfPlayer(standings);
    float seconds = kPause + 0.3f;
    if (place == playerRow_->getIndex())
        runAfter(kPause, [this] { playerRow_->showPointsAction(); });
    else
        seconds = showClimb(standings, place);

    // A drag during the animation would fight the scrolling for the offset, so touches wait until
    // it ends.
    list_->setTouchEnabled(false);
    runAfter(seconds, [this] { list_->setTouchEnabled(true); });
    return seconds;
}

float LeagueTable::showClimb(const Standings& standings, int place)
{
    int next = 0;
    for (RankedMatchItemData* entrant : standings) {
        RankedMatchItem* row = rows_.at(entrant->getId());
        const int index = ++next;
        // The player's row only changes its number here; the climb below moves it.
        Action* move = row == playerRow_ ? nullptr : moveTo(kMoveTime, slotOf(index));
        row->runAction(
            sequence(delay(kPause), call([row, index] { row->updataIndex(index); }), delay(kSwellTime), move));
    }

    // The climb changes playerY_ and not the row itself, so the row stays within the view while
    // the list scrolls under it.
    const auto travel = [this](float y) {
        playerY_ = y;
        stickPlayerRow();
    };
    const auto scroll = [this](float offset) { scrollTo(offset); };
    Action* climb =
        sequence(delay(kPause), spawn(scaleTo(kSwellTime, kSwellScale), call([this] { playerRow_->showUpAction(); })),
                 spawn(tween(kMoveTime, playerY_, slotOf(place).y, travel),
                       sineOut(tween(kMoveTime, list_->getContentOffset().y, offsetAfterClimb(place), scroll)),
                       scaleTo(kSwellTime, 1)),
                 delay(kSettleTime));
    // A spawn lasts as long as its longest part, so the whole takes 0.5 + 0.2 + 0.5 + 0.7 = 1.9
    // seconds.
    return playerRow_->runAction(climb)->getDuration();
}
