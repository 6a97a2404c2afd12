#pragma once

#include "ranked/league/RankedMatchItem.h"
#include "toolkit/widgets/scroll/QVScrollLayer.h"

#include <map>

/// The ten entrants in a list that scrolls. The player's row never leaves the view: it sticks to the edge instead.
class LeagueTable : public Node, public QVScrollLayerDelegate {
public:
    /// Best first.
    using Standings = RefVector<RankedMatchItemData>;

    /// Up to `foot` points of its bottom may be covered; it scrolls far enough to show every row above them.
    static LeagueTable* create(Size size, float foot, const Standings& standings, bool showArrows)
    {
        return make<LeagueTable>(size, foot, standings, showArrows);
    }
    bool init(Size size, float foot, const Standings& standings, bool showArrows);

    /// Shows other entrants, at once.
    void showStandings(const Standings& standings);
    /// The player's place in them.
    static int placeOfPlayer(const Standings& standings);
    int getPlayerPlace() const { return playerRow_->getIndex(); }
    /// Adds the player's pending points and moves the rows to their new places. Returns the seconds that takes.
    float showGain(const Standings& standings);
    /// The foot is being covered, in so many seconds: the player's row keeps above it from now on.
    void coverFoot(float seconds);

    void scrollLayerDidScroll(QVScrollLayer*) override { stickPlayerRow(); }

private:
    Point slotOf(int place) const;
    /// The list's offset that puts the player's row, at that place, so high above the list's foot. The podium is
    /// shown from the top.
    float offsetPutting(int place, float bottom) const;
    /// Just above the panel that covers the foot.
    float offsetResting(int place) const;
    float offsetAfterClimb(int place) const;
    void scrollTo(float offset);
    void stickPlayerRow();
    float showClimb(const Standings& standings, int place);

    QVScrollLayer* list_ = nullptr;
    std::map<int, RankedMatchItem*> rows_;  // by entrant
    RankedMatchItem* playerRow_ = nullptr;
    float playerY_ = 0;  // where that row lies in the list when it is not stuck
    float foot_ = 0;
    float covered_ = 0;
};
