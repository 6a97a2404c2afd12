#pragma once

#include "engine/Engine.h"
#include "model/levels/LevelConfig.h"

class EditCardSprite;

/// A level's stock and tableau, laid out open. Tapping two cards swaps them in the level.
class EditCardLayer : public Layer {
public:
    static EditCardLayer* create(LevelConfig* level) { return make<EditCardLayer>(level); }
    bool init(LevelConfig* level);

    /// By card index, from 1 to 52.
    bool isExistCardSprite(int cardIndex) const;
    /// Replaces the level's cards with a shuffled pack.
    void crateAllRandomCards();
    void replaceCardConfig(EditCardSprite* first, EditCardSprite* second);

    static Point getCardPos_Deck(int position);
    static Point getCardPos_Table(int pile, int position);

    bool onTouchBegan(const Touch& touch) override;

private:
    void placeCards();
    void select(EditCardSprite* card);

    RefPtr<LevelConfig> level_;
    std::vector<EditCardSprite*> cards_;
    EditCardSprite* pending_ = nullptr;  ///< the first card of a swap
};
