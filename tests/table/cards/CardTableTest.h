#pragma once

#include "profile/DataSource.h"
#include "support/GameTest.h"
#include "table/GameLayer.h"
#include "table/cards/CardLayer.h"

constexpr int clubs(int number)
{
    return number;
}
constexpr int hearts(int number)
{
    return 13 + number;
}
constexpr int spades(int number)
{
    return 26 + number;
}
constexpr int diamonds(int number)
{
    return 39 + number;
}

/// The play screen without its dialogs, so that every touch reaches the table.
class QuietGameLayer : public GameLayer {
public:
    void cardLayerDelegate_DidNoMoreMoves() override { getCardLayer()->layerIsUnlock(); }
    void cardLayerDelegate_DisplayNoMoreLayer() override {}
    void cardLayerDelegate_DisplayPauseLayer() override {}
    void cardLayerDelegate_DisplaySetLayer() override {}
    void cardLayerDelegate_DisplayThemeLayer() override {}
    void cardLayerDelegate_showNoMoreMovesLayer() override {}
    void cardLayerDelegate_showLuckySpinLayer() override { ++offersTaken; }
    void cardLayerDelegate_WatchVideoLayer() override { ++offersTaken; }
    void cardLayerDelegate_GameSuccess() override { ++winsEnded; }

    int offersTaken = 0;
    int winsEnded = 0;
};

class CardTableTest : public GameTest {
protected:
    /// Card codes from the bottom up; a negative one lies face down.
    using Piles = std::map<CardStackIndex, std::vector<int>>;

    using GameTest::GameTest;

    GameData& deal() const { return *screen_->getGameData(); }
    CardLayer& table() const { return *screen_->getCardLayer(); }
    CardStackIndex stackOf(int code) const { return table().getCardSpriteForIndex(code)->getCardStackIndex(); }

    /// Shows the profile's deal as it stands, and waits until it can be played.
    void openTable();
    void openNewDeal();
    /// The cards that are not named make up the stock.
    void openPosition(const Piles& piles);
    /// Taps the card or the button, and lets the table come to rest.
    void play(int code);
    void pressAndSettle(std::string_view button);
    void giveWands(int count);

    /// The piles in words, to compare.
    std::string describeCards() const;
    /// There are 52 distinct cards, and each sprite lies where the model says, in its order and with that side up.
    testing::AssertionResult spritesMatchModel() const;

    QuietGameLayer* screen_ = nullptr;
};
