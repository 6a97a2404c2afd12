#pragma once

#include "engine/Engine.h"
#include "model/GameData.h"

class QVLabel;
class RankedMatchItemData;

/// The race of a ranked deal: the player's bar and the opponent's fill towards each other, and the leader's is raised.
class RankedStrip : public Node {
public:
    /// The size of the window, anchored at its centre. Also sets the opponent's pace in the deal.
    static RankedStrip* create(GameData* deal) { return make<RankedStrip>(deal); }
    bool init(GameData* deal);

    /// Follows the two scores, and gives the first side to finish its bonus.
    void updatePkNode();
    void stopPkNodeAction();

private:
    struct Racer {
        /// -1 for the player, on the left; 1 for the opponent.
        float side = 0;
        Node* bar = nullptr;
        NineSlice* fill = nullptr;
        int shownScore = 0;
        bool hasFinished = false;
    };

    void addBar(Racer& racer, const std::string& frames, int headId, QVLabel* name);
    void setOpponentPace(const RankedMatchItemData& opponent);
    void slideIn(Node* mark);
    int getLead() const;
    float getBarY(const Racer& racer) const;
    void finish(Racer& racer);

    RefPtr<GameData> deal_;
    Sheet heads_;
    Sheet pictures_;
    Racer player_{.side = -1};
    Racer opponent_{.side = 1};
    int lead_ = 0;  // the leader's side
    bool isBonusGiven_ = false;
    bool isInterrupted_ = false;  // the bars may have stopped halfway
};
