/*
 * Defines a card's identity, the tests for laying it on another card and the names of the pictures
 * that draw it. The member name functions pass their own suit and number to the static ones, where
 * kCurrentTheme gives way to the player's choice. Asking for a face's file name also writes its
 * offsets to the user profile, so that call is more than a lookup.
 */
#include "model/CardData.h"

#include "model/levels/CardConfig.h"
#include "profile/DataSource.h"
#include "profile/GameUser.h"

namespace {

/// The blank that a face set is printed on, and how far it shifts the number and the suit symbol, in points.
struct FaceLayout {
    int faceType;
    int blank;
    // Mind the order, which the rows below follow: in the row for type 4, suitX is 7 and suitY is
    // 9.4.
    float suitX, numY, numX, suitY;
};

// Found by the first column, not by position, since the types jump from 8 to 10 and 15. Several
// types share blank 0.
constexpr FaceLayout kFaceLayouts[] = {
    {0, 0, 5, 0, 0, 0},    {1, 1, 5, 1, 1, 5},  {2, 2, 5, 0, 0, 2},     {3, 3, 5, 0, 0, 5},
    {4, 4, 7, 2, 2, 9.4f}, {5, 5, 5, 0, 0, 5},  {6, 6, 5, 0, 0, 3},     {7, 7, 5, -2, -2, 0},
    {8, 0, 5, 0, 0, 0},    {10, 0, 5, 0, 0, 0}, {15, 0, 0, -5, -8, -3},
};
// Used for any type not listed; its own faceType is never compared.
constexpr FaceLayout kOtherFaceLayout{-1, 0, 0, -5, -5, -3};

// Both lists follow the enum order and are indexed by the distance from their first value, clubs
// or jack.
constexpr std::array kSuitNames{"Clubs", "Hearts", "Spades", "Diamonds"};
constexpr std::array kCourtNames{"RoleJ", "RoleQ", "RoleK"};

int chosenFace(int faceType)
{
    return faceType == CardData::kCurrentTheme ? gameUser()->getCardFaceType() : faceType;
}

}  // namespace

bool CardData::init(CardSuitTypes suit, CardNumTypes number)
{
    cardSuitType_ = suit;
    cardNumTypes_ = number;
    return true;
}

bool CardData::init(const CardConfig* config)
{
    return config && init(config->getCardSuitType(), config->getCardNumTypes());
}

void CardData::archive(Fields& field)
{
    // Flags not listed here, such as the status and the movable flag, are not saved.
    field("CardStackIndex", cardStackIndex_, kCardStackNone);
    field("CardSuitType", cardSuitType_, 0);
    field("CardNumTypes", cardNumTypes_, 0);
    field("IsFaceUp", isFaceUp_, false);
    field("IsHaveChip", haveChip_, false);
}

CardData* CardData::cloneCardData() const
{
    CardData* copy = create(cardSuitType_, cardNumTypes_);
    copy->isFaceUp_ = isFaceUp_;
    copy->cardStackIndex_ = cardStackIndex_;
    return copy;
}

bool CardData::checkIsSame(const CardData* other) const
{
    // Compares suit and number, not the object, so a clone matches its original.
    return other && other->cardSuitType_ == cardSuitType_ && other->cardNumTypes_ == cardNumTypes_;
}

bool CardData::fitsOn(const CardData& below) const
{
    // A red six fits on a black seven: 6 + 1 equals 7 and the colours differ.
    return cardNumTypes_ + 1 == below.cardNumTypes_ && isRedCard() != below.isRedCard();
}

bool CardData::follows(const CardData& below) const
{
    return cardNumTypes_ == below.cardNumTypes_ + 1 && cardSuitType_ == below.cardSuitType_;
}

std::string CardData::getCardNumFileName() const
{
    return getCardNumFileName(cardSuitType_, cardNumTypes_, kCurrentTheme);
}

std::string CardData::getCardNumFileName(CardSuitTypes suit, CardNumTypes number, int faceType)
{
    return format("CardSuit_%d/%s/%d.png", chosenFace(faceType), isRedSuit(suit) ? "NumRed" : "NumBlack", number);
}

std::string CardData::getCardSuitFileName(bool big) const
{
    return getCardSuitFileName(cardSuitType_, cardNumTypes_, big, kCurrentTheme);
}

std::string CardData::getCardSuitFileName(CardSuitTypes suit, CardNumTypes number, bool big, int faceType)
{
    // Keeps both name lists within bounds. The number matters only for the big symbol, since the
    // small one depends on the suit alone.
    if (suit < kCardSuitClubs || suit > kCardSuitDiamonds || (big && number > kCardNumKing))
        return {};
    const bool isCourt = big && number >= kCardNumJack;
    const char* name = isCourt ? kCourtNames[number - kCardNumJack] : kSuitNames[suit - kCardSuitClubs];
    // For the queen of hearts in face 2, the big name is CardSuit_2/RoleQ.png and the small one
    // CardSuit_2/HeartsSmall.png.
    return format("CardSuit_%d/%s%s.png", chosenFace(faceType), name, big ? "" : "Small");
}

std::string CardData::getCardPictureFileName(CardSuitTypes suit, CardNumTypes number, int faceType)
{
    const std::string court = getCardSuitFileName(suit, number, true, faceType);
    // An empty name means a bad suit or number and must return here, before the suit is used as an
    // index below. Past this point the name ends in ".png", whose four characters are cut:
    // CardSuit_2/RoleQ.png becomes CardSuit_2/RoleQ/Hearts.png.
    if (court.empty() || number < kCardNumJack)
        return court;
    // Every court of every suit is a figure of its own, drawn beside the set's suit-blind one.
    return format("%s/%s.png", court.substr(0, court.size() - 4).c_str(), kSuitNames[suit - kCardSuitClubs]);
}

std::string CardData::getCardBackFileName(int backType)
{
    return format("CardBack/cardback_%d.png", backType == kCurrentTheme ? gameUser()->getCardBackType() : backType);
}

std::string CardData::getCardFaceFileName(int faceType)
{
    const auto* listed = std::ranges::find(kFaceLayouts, chosenFace(faceType), &FaceLayout::faceType);
    const FaceLayout& layout = listed == std::end(kFaceLayouts) ? kOtherFaceLayout : *listed;
    GameUser* user = gameUser();
    // The profile holds one set of offsets, so the last face asked for decides them, even if its
    // name was wanted for something else.
    user->setCardSuitX(layout.suitX);
    user->setCardNumY(layout.numY);
    user->setCardNumX(layout.numX);
    user->setCardSuitY(layout.suitY);
    return format("CardBack/cardFace%d.png", layout.blank);
}
