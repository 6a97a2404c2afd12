#pragma once

// Someone who installs the game and comes back every day, and knows it only through the screen.
//
//     Driver driver({.clock = "2026-06-07T18:00:00"});
//     DailyPlayer player(driver);
//     for (int day = 0; day < 60; ++day)
//         player.playDay();
//
// The driver's seed decides the deals, the prizes and the player's whims.

#include "drive/Driver.h"
#include "drive/player/Ledger.h"

class MergeBoard;
class MergeItemSprite;

namespace drive {

/// Throws `std::runtime_error` when the game gets stuck, or its coins and wands differ from the ledger.
class DailyPlayer {
public:
    /// The game must be a fresh install, not yet launched.
    explicit DailyPlayer(Driver& driver) : driver_(driver), whims_(driver.getOptions().seed) {}

    /// Launches the game, wins some deals, uses every feature that is open, and leaves until the same hour tomorrow.
    void playDay();

    const Ledger& getLedger() const { return ledger_; }
    /// Told the class of each dialog as the player reads it, and "HomeLayer" or "GameLayer" whenever those are at
    /// rest: the moment to draw or to measure.
    void setWitness(std::function<void(const std::string& screen)> witness) { witness_ = std::move(witness); }

private:
    /// What the player has opened a screen for. One that opens by itself is only looked at.
    enum class Errand { none, challenge, league, passRewards };

    // The day (DailyPlayer.cpp)
    int winsWantedToday();
    void playOrdinaryDeal();
    void playChallenge();
    void playRankedDeal();
    void playDeal(Deal deal);
    void takeOfferOnTable();
    void useWand();
    void pauseAndChoose(std::string_view row);
    void makeTheRounds();
    /// Presses the button, if home has it, and sees through what it opens.
    void visit(std::string_view button, Errand errand = Errand::none);
    /// Answers whatever opens, until home or the table has been left in peace for a moment.
    void settle();
    bool isAtRest() const;
    void audit() const;

    // Dialogs (DailyPlayerAnswers.cpp)
    Node* frontDialog() const;
    void answer(Node* dialog);
    void answerResult(Node* result);
    void answerFreeCoins(Node* offer);
    void answerGift(Node* gift);
    void answerRescue(Node* rescue);
    void answerMissions(Node* missions);
    void answerCalendar(Node* calendar);
    void answerLeague(Node* league);
    void answerPass(Node* pass);
    void answerSeasonEnd(Node* notice);
    void answerWheel(Node* wheel);
    void answerLuckyTheme(Node* offer);
    void answerThemes(Node* themes);
    void answerEventThemes(Node* list);

    // The merge game (DailyPlayerMerge.cpp)
    void answerMergePanel(Node* panel);
    void answerMergeGuide(Node* guide);
    void answerMergeNews(Node* news);
    void answerMergeOffer(Node* offer);
    bool mergePair(const std::vector<MergeItemSprite*>& pieces);
    bool claimPiece(MergeItemSprite* piece);
    void openBubble(MergeItemSprite* piece);
    /// Closes the bubble offer and the tip over a top piece, which hide the pieces under them.
    void putPopupsAway();

    // Hands and eyes (DailyPlayer.cpp)
    bool chance(int percent) { return static_cast<int>(whims_() % 100) < percent; }
    /// Waits for the button to take the touch.
    void press(std::string_view button);
    /// Presses a video button and mostly watches to the end. True when so.
    bool watchVideo(std::string_view button);
    /// Presses the back key until the dialog has gone.
    void leave(Node* dialog);
    void waitUntilGone(Node* dialog);
    /// The numbers written on the node, back to front.
    static std::vector<int> figuresOn(Node* node);
    /// The front-most button with such a picture or text key; null when there is none.
    Node* findButton(std::string_view word) const;
    bool canAfford(int price) const { return ledger_.getBalance().coins >= price; }
    void witness(Node* screen) const;
    [[noreturn]] void fail(const std::string& what) const;

    Driver& driver_;
    std::mt19937 whims_;
    Ledger ledger_;
    std::function<void(const std::string&)> witness_;
    int day_ = 0;
    Errand errand_ = Errand::none;
    Deal deal_ = Deal::drawOne;
    bool hasDoubled_ = false;
    bool isDoneMerging_ = false;
};

}  // namespace drive
