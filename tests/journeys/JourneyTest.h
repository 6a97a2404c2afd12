#pragma once

#include "drive/Players.h"
#include "profile/DataSource.h"
#include "support/GameTest.h"
#include "table/cards/CardLayer.h"

/// The real game from its launch, played by touch. A step that cannot be taken throws, which ends the test there.
class JourneyTest : public GameTest {
public:
    using GameTest::GameTest;

    /// Before the launch: a player who has been shown the lessons and the wand.
    static void prepare(int wins, int coins = 0);
    /// Before the launch: the deal in progress has no move left, and its player is no newcomer.
    static void prepareDeadEnd();

    /// Launches, and leaves every announcement.
    void arrive() { drive::launchToHome(*this); }
    /// Saves, and does the same.
    void comeBack();
    /// From home to a table that is ready for a move.
    void sitDown();
    /// Leaves any dialog, and lets the table come to rest.
    void returnToTable();
    /// Waits for each button to take its touch.
    void choose(std::initializer_list<std::string_view> buttons);
    /// A row of the settings, which are scrolled until it shows.
    void chooseSetting(std::string_view row);
    /// Wins the deal, and waits until the result takes a touch.
    void win();
    /// Leaves other dialogs by the back key until a T has opened.
    template <class T>
    T* backOutTo()
    {
        backOutUntil([this] { return find<T>(); });
        wait(1);
        return find<T>();
    }
    void backOutUntil(const std::function<bool()>& arrived);
    /// Turns the stock until its gift brings that offer, in as many deals as it takes.
    void drawUntilOffered(std::string_view offer);
    void tapStock();

    /// Keeps a picture when REDUDAVUV_SHOTS names a folder.
    void look(const std::string& name);

    CardLayer& table() const;
    GameData& deal() const { return *table().getGameData(); }
    static int coins() { return gameUser()->getGoldCoinsNum(); }
    static int wands() { return gameUser()->getPropNumber(kPropMagicStick); }
};
