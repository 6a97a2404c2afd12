#pragma once

// Short cuts to a player who has been here before, for tests and gallery scenes that begin at home.

#include "drive/Driver.h"

class HomeLayer;

namespace drive {

/// Before the launch: gives the profile that many wins, one of them today.
void becomeReturningPlayer(int wins);

/// Waits for home and sees its start-up sequence through, leaving each announcement by the back key.
/// Returns their class names, in order. Throws when home does not settle, or shows two at once.
std::vector<std::string> settleAtHome(Driver& driver);
/// Launches and does the same.
HomeLayer* launchToHome(Driver& driver);

/// From home, starts a deal and turns the stock that many times, so that a deal is under way with moves, score
/// and time. Throws where the table does not come.
void startADealAndDraw(Driver& driver, int draws);

/// With the merge guide under way, plays it as a first-time player does: past its greeting, two items taken from
/// the strip, the guided pair merged, and the new item's announcement tapped away. Throws where the guide does not
/// go so.
void playMergeGuide(Driver& driver);

}  // namespace drive
