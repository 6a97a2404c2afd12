#pragma once

#include "engine/Engine.h"
#include "model/CardData.h"

/// The face of a playing card: a blank with the number, the small suit and the big suit or court figure on it.
/// It loads the sheets that it is drawn from.
class CardFace : public Sprite {
public:
    static CardFace* create(const CardData& card) { return create(card.getCardSuitType(), card.getCardNumTypes()); }
    static CardFace* create(CardSuitTypes suit, CardNumTypes number, int faceType = CardData::kCurrentTheme)
    {
        return make<CardFace>(suit, number, faceType);
    }
    /// The ace of spades, to show a face set off.
    static CardFace* createPreview(int faceType) { return create(kCardSuitSpades, kCardNumAce, faceType); }
    bool init(CardSuitTypes suit, CardNumTypes number, int faceType);

    /// The sheet of a face set; and the one of all blanks and backs.
    static std::string getSheetName(int faceType) { return format("CardSuit/CardSuit_%d.plist", faceType); }
    static constexpr char kBackSheet[] = "GameLayer/CardBack/CardBack.plist";

    /// Follows the player's size of the numbers.
    void refeshCardNum();
    /// The top right corner of the small suit.
    Point getSuitCorner() const { return suitCorner_; }

private:
    Sprite* addPicture(const std::string& frame, Point anchor, Point position);

    Sheet blanks_;
    Sheet faces_;
    int faceType_ = 0;
    Sprite* number_ = nullptr;
    Point suitCorner_;
};
