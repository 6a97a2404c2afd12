#pragma once

#include "engine/Base.h"
#include "model/CardTypes.h"
#include "toolkit/core/QVCoding.h"

class CardConfig;

/// One card of a deal: what it is, where it lies, and the flags that the table keeps on it.
class CardData : public QVCoding {
public:
    /// As a face or back type: the one the player chose.
    static constexpr int kCurrentTheme = -1;

    static CardData* create() { return make<CardData>(); }
    static CardData* create(CardSuitTypes suit, CardNumTypes number) { return make<CardData>(suit, number); }
    static CardData* create(const CardConfig* config) { return make<CardData>(config); }
    bool init() { return true; }
    bool init(CardSuitTypes suit, CardNumTypes number);
    bool init(const CardConfig* config);

    /// A copy with the same suit, number, side and pile, and no other flag.
    CardData* cloneCardData() const;

    /// From 1, the ace of clubs, to 52, the king of diamonds.
    int getCardIndex() const { return cardCode(cardSuitType_, cardNumTypes_); }
    static int getCardIndex(CardSuitTypes suit, CardNumTypes number) { return cardCode(suit, number); }
    bool isRedCard() const { return isRedSuit(cardSuitType_); }
    bool isKingCard() const { return cardNumTypes_ == kCardNumKing; }
    bool isAceCard() const { return cardNumTypes_ == kCardNumAce; }
    bool checkIsSame(const CardData* other) const;
    /// One lower than `below` and of the other colour, as the tableau is built.
    bool fitsOn(const CardData& below) const;
    /// One higher than `below` and of its suit, as a foundation is built.
    bool follows(const CardData& below) const;

    // Sprite-frame names; empty when there is no such picture.
    std::string getCardNumFileName() const;
    static std::string getCardNumFileName(CardSuitTypes suit, CardNumTypes number, int faceType);
    /// The big symbol of a jack, queen or king is its court picture.
    std::string getCardSuitFileName(bool big) const;
    static std::string getCardSuitFileName(CardSuitTypes suit, CardNumTypes number, bool big, int faceType);
    /// The big picture as the card shows it: for a jack, queen or king its suit's own figure, else the big suit.
    static std::string getCardPictureFileName(CardSuitTypes suit, CardNumTypes number, int faceType);
    static std::string getCardBackFileName(int backType = kCurrentTheme);
    /// Also tells the profile where that face wants its number and suit symbol.
    static std::string getCardFaceFileName(int faceType = kCurrentTheme);

    CardStackIndex getCardStackIndex() const { return cardStackIndex_; }
    void setCardStackIndex(CardStackIndex index) { cardStackIndex_ = index; }
    /// The foundation that the automatic move chose for this card.
    CardStackIndex getAutoCardStackIndex() const { return autoCardStackIndex_; }
    void setAutoCardStackIndex(CardStackIndex index) { autoCardStackIndex_ = index; }
    CardSuitTypes getCardSuitType() const { return cardSuitType_; }
    CardNumTypes getCardNumTypes() const { return cardNumTypes_; }
    bool getIsFaceUp() const { return isFaceUp_; }
    void setIsFaceUp(bool faceUp) { isFaceUp_ = faceUp; }
    CardStatus getCardStatus() const { return cardStatus_; }
    void setCardStatus(CardStatus status) { cardStatus_ = status; }
    /// Already offered as a move tip; whoever shows the tip clears it.
    bool getIsAdd() const { return isAdd_; }
    void setIsAdd(bool added) { isAdd_ = added; }
    /// Being turned over on the screen.
    bool getIsDraw() const { return isDraw_; }
    void setIsDraw(bool turning) { isDraw_ = turning; }
    bool getHaveChip() const { return haveChip_; }
    void setHaveChip(bool haveChip) { haveChip_ = haveChip; }
    /// Its sprite has been placed.
    bool getDidSetPos() const { return didSetPos_; }
    void setDidSetPos(bool placed) { didSetPos_ = placed; }
    /// Despite the name, true means that the card may be moved.
    bool getIsInvalid() const { return isInvalid_; }
    void setIsInvalid(bool movable) { isInvalid_ = movable; }

private:
    void archive(Fields& field) override;

    CardStackIndex cardStackIndex_ = kCardStackNone;
    CardStackIndex autoCardStackIndex_ = kCardStackNone;
    CardSuitTypes cardSuitType_{};
    CardNumTypes cardNumTypes_{};
    CardStatus cardStatus_ = kCardStatusIdle;
    bool isFaceUp_ = false;
    bool isAdd_ = false;
    bool isDraw_ = false;
    bool haveChip_ = false;
    bool didSetPos_ = false;
    bool isInvalid_ = true;
};
