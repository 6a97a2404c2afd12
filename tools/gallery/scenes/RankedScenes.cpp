/*
 * Registers scenes for the ranked league: the table at various standings, the results of a match,
 * giving up, and the start and end of a season. season starts a new league and sets the player's
 * points, and most bodies adjust what it returns before creating their dialog. Each body gets the
 * stage first and opens its dialog last, when the data is complete.
 */
#include "gallery/Gallery.h"
#include "model/GameData.h"
#include "profile/DataSource.h"
#include "ranked/league/RankedMatchLayer.h"
#include "ranked/result/RankedMatchGiveUpLayer.h"
#include "ranked/result/RankedMatchOverLayer.h"
#include "ranked/season/NewRankedMatchStartLayer.h"
#include "ranked/season/RankedMatchEndLayer.h"

namespace {

using Opener = std::function<void(Driver&)>;

/// A season in which the player has so many points, and `pending` more to come.
RankedMatchData* season(int points, int pending = 0)
{
    RankedMatchData* league = gameUser()->getRankedMatchData();
    // Comes first because the player's entry and the points below belong to the newly started
    // season.
    league->startNewActivity();
    league->setDidShowHelp(true);
    RankedMatchItemData* player = league->getPlayDataOfId(kRankedPlayerId);
    // When adding the points reports true, the other players are moved up as well, so they keep
    // pace with the player.
    if (league->addPoints(points, player))
        league->levelUpAiRankedMatchData();
    // Stored apart from the points just added: season(298, 3) has 298 points with 3 still to come.
    player->setChangePoints(pending);
    // The result scenes look up the opponent under this same id.
    league->setPkAiId(2);
    return league;
}

// Opens the league table at the given standing. The values are copied into the Opener, so each run
// starts its own season.
Opener table(int points, int pending = 0, bool seenHelp = true)
{
    return [=](Driver& driver) {
        Node* felt = driver.showStage();
        // season has marked the help as shown; this sets the flag again, and only the help scene
        // passes false.
        season(points, pending)->setDidShowHelp(seenHelp);
        RankedMatchLayer::create()->showInNode(felt);
    };
}

/// The top of the table, on a run of a single win.
void numberOne(Driver& driver)
{
    Node* felt = driver.showStage();
    RankedMatchData* league = season(9000);
    // These points go straight to the player's entry and pass by the league's own addPoints, so
    // they trigger no further move of the other players.
    league->getPlayDataOfId(kRankedPlayerId)->addPoints(4000);
    // Set by hand after the points, so the place holds whatever season worked out from them.
    // Current and best place must match for a player at the very top.
    league->setCurDanIndex(kRankedMatchDanTop1);
    league->setBestDanIndex(kRankedMatchDanTop1);
    league->setWinNum(1);
    RankedMatchLayer::create()->showInNode(felt);
}

// Opens the result of a match with both scores and the player's change in points.
Opener result(GameStatus status, int score, int opponentScore, int change)
{
    return [=](Driver& driver) {
        Node* felt = driver.showStage();
        // The opponent's change mirrors the outcome: -1 when the player has won, 5 when the player
        // has lost or given up. The id must be the one season sets.
        season(620, change)->getPlayDataOfId(2)->setChangePoints(status == kGameStatusPkWon ? -1 : 5);
        gameUser()->setWinNumOfDay(2);
        // Status and both scores go into the user's current deal, from which the dialog is
        // created.
        GameData* deal = gameUser()->getGameData();
        deal->setPkStatus(status);
        deal->setPkScore(score);
        deal->setAiPkScore(opponentScore);
        RankedMatchOverLayer::create(deal)->showInNode(felt);
    };
}

void giveUp(Driver& driver)
{
    Node* felt = driver.showStage();
    // The dialog gets its loss as an argument, so no season is prepared for it.
    RankedMatchGiveUpLayer::create(-2)->showInNode(felt);
}

void seasonStart(Driver& driver)
{
    Node* felt = driver.showStage();
    // Starts the season with 0 points; the result is not needed, since the notice is created
    // without arguments.
    season(0);
    NewRankedMatchStartLayer::create()->showInNode(felt);
}

/// A season-start notice that opens after the season has run out.
void lateSeasonStart(Driver& driver)
{
    Node* felt = driver.showStage();
    // season runs inside the expression, so the end it returns belongs to the season just started.
    // Adding 60 puts the clock past that end.
    driver.advanceClock(season(0)->getRankedMatchContinueTime() - now() + 60);
    NewRankedMatchStartLayer::create()->showInNode(felt);
}

void seasonEnd(Driver& driver)
{
    Node* felt = driver.showStage();
    // The season is closed before the dialog is created, so the dialog opens on finished data.
    season(1600)->activityEnd(kRankedMatchDanDiamond2);
    RankedMatchEndLayer::create()->showInNode(felt);
}

// promotion stands at 298 with 3 to come, 301 together, while league-climbing has 6 and 6 more.
// won, lost and gave-up share one helper, and their scores agree with the status: 5200 to 4300 is
// the win.
const gallery::Scenes kScenes("ranked", {
                                            {"league-searching", table(10)},
                                            {"league-ready", table(320), 4},
                                            {"league-climbing", table(6, 6), 1.1f},
                                            {"league-top-ten", table(2100), 4},
                                            {"league-number-one", numberOne, 4},
                                            {"help", table(0, 0, false), 2.5f},
                                            {"promotion", table(298, 3), 4},
                                            {"won", result(kGameStatusPkWon, 5200, 4300, 5), 3},
                                            {"lost", result(kGameStatusPkLost, 3100, 5200, -1), 3},
                                            {"gave-up", result(kGameStatusPkGiveUp, 800, 1500, -1), 3},
                                            {"give-up", giveUp},
                                            {"season-start", seasonStart},
                                            {"season-start-late", lateSeasonStart},
                                            {"season-end", seasonEnd, 3},
                                        });

}  // namespace
