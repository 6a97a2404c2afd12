#pragma once

#include "engine/Engine.h"
#include "profile/features/ranked/RankedMatchItemData.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

class QVLabel;

/// A row of the league table: an entrant's place, head, name and points.
class RankedMatchItem : public Node {
public:
    static constexpr Size kArtSize{748, 125};

    /// The player's row also shows the points that are about to be added. Null without an entrant.
    static RankedMatchItem* create(RankedMatchItemData* entrant, int index, bool showArrows)
    {
        return make<RankedMatchItem>(entrant, index, showArrows);
    }
    bool init(RankedMatchItemData* entrant, int index, bool showArrows);

    RankedMatchItemData* getData() const { return data_; }
    int getId() const { return data_->getId(); }
    /// The place and the points shown.
    int getIndex() const { return index_; }
    void setIndex(int index);
    int getCurPoints() const { return curPoints_; }
    void setCurPoints(int points);

    /// Shows an entrant afresh, as one that has not moved.
    void updateUi(int index, RankedMatchItemData* entrant);
    /// Takes a new place, with the arrow that tells the move.
    void updataIndex(int index);
    /// The pending points fly into the total, in place or as the row swells to climb.
    void showPointsAction();
    void showUpAction();

private:
    void showEntrant();
    void showUpOrDown();
    Sprite* addBadge(Node* figure, float x);
    void collectPoints();
    Color inkColor() const;

    RefPtr<RankedMatchItemData> data_;
    int index_ = -1;
    int curPoints_ = 0;
    QVLabel* place_ = nullptr;
    QVLabel* name_ = nullptr;
    Sprite* head_ = nullptr;
    Sprite* arrow_ = nullptr;
    Sprite* pointsBadge_ = nullptr;
    Sprite* changeBadge_ = nullptr;
    QVLabelSpriteFrame* points_ = nullptr;
};
