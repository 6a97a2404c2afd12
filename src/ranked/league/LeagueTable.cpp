#include "ranked/league/LeagueTable.h"

#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr float kMargin = 6;
constexpr float kPause = 0.5f;
constexpr float kLiftTime = 0.2f;
constexpr float kMoveTime = 0.5f;

float rowHeight()
{
    return resNumber(RankedMatchItem::kArtSize.height);
}

int placeOfPlayer(const LeagueTable::Standings& standings)
{
    const auto player = std::ranges::find_if(standings, [](const auto& entrant) { return entrant->isPlayer(); });
    return static_cast<int>(player - standings.begin()) + 1;
}

}  // namespace

bool LeagueTable::init(Size size, float foot, const Standings& standings, bool showArrows)
{
    setContentSize(size);
    foot_ = foot;
    list_ = addChild(QVScrollLayer::createList(size, kQVScrollLayerStyleVertical));
    list_->setContentSize({size.width, standings.size() * rowHeight() + 2 * kMargin + foot});
    list_->setSwallowTouches(false);

    int place = 0;
    for (RankedMatchItemData* entrant : standings) {
        ++place;
        rows_[entrant->getId()] = list_->addChildAt(RankedMatchItem::create(entrant, place, showArrows), slotOf(place),
                                                    entrant->isPlayer() ? 1 : 0);
    }
    playerRow_ = rows_.at(kRankedPlayerId);
    playerY_ = playerRow_->getPositionY();
    list_->setDelegate(this);
    scrollTo(offsetShowing(playerRow_->getIndex()));
    return true;
}

Point LeagueTable::slotOf(int place) const
{
    return list_->getContentSize().at(kAnchorTop) - Point{0, kMargin + (place - 0.5f) * rowHeight()};
}

float LeagueTable::offsetShowing(int place) const
{
    constexpr int kPodium = 3;
    const float top = getContentSize().height - list_->getContentSize().height;
    const float centred = (getContentSize().height + foot_) / 2 - slotOf(place).y;
    return place <= kPodium ? top : std::max(top, std::min(centred, 0.0f));
}

void LeagueTable::scrollTo(float offset)
{
    list_->setShowView({0, offset}, true);
    stickPlayerRow();
}

void LeagueTable::stickPlayerRow()
{
    const float bottom = -list_->getContentOffset().y;
    const float lowest = bottom + covered_ + rowHeight() / 2;
    const float highest = bottom + getContentSize().height - rowHeight() / 2;
    playerRow_->setPositionY(std::min(std::max(playerY_, lowest), highest));
}

void LeagueTable::coverFoot(float seconds)
{
    runAction(tween(seconds, covered_, foot_, [this](float covered) {
        covered_ = covered;
        stickPlayerRow();
    }));
}

void LeagueTable::showStandings(const Standings& standings)
{
    int place = 0;
    for (RankedMatchItemData* entrant : standings) {
        RankedMatchItem* row = rows_.at(entrant->getId());
        row->updateUi(++place, entrant);
        row->setPosition(slotOf(place));
    }
    playerY_ = playerRow_->getPositionY();
    scrollTo(offsetShowing(playerRow_->getIndex()));
}

float LeagueTable::showGain(const Standings& standings)
{
    const int place = placeOfPlayer(standings);
    float seconds = kPause + 0.3f;
    if (place == playerRow_->getIndex())
        runAfter(kPause, [this] { playerRow_->showPointsAction(); });
    else
        seconds = showClimb(standings, place);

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
        Action* move = row == playerRow_ ? nullptr : sineInOut(moveTo(kMoveTime, slotOf(index)));
        row->runAction(
            sequence(delay(kPause), call([row, index] { row->updataIndex(index); }), delay(kLiftTime), move));
    }

    const auto travel = [this, fromY = playerY_, toY = slotOf(place).y, fromOffset = list_->getContentOffset().y,
                         toOffset = offsetShowing(place)](float progress) {
        playerY_ = std::lerp(fromY, toY, progress);
        scrollTo(std::lerp(fromOffset, toOffset, progress));
    };
    Action* climb = sequence(delay(kPause), call([this] { playerRow_->showUpAction(); }), scaleTo(kLiftTime, 1.05f),
                             spawn(sineInOut(tween(kMoveTime, 0, 1, travel)), scaleTo(kMoveTime, 1)), delay(0.7f));
    return playerRow_->runAction(climb)->getDuration();
}
