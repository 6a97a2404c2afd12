#pragma once

#include <string>

class QVLabel;

/// Time played: "02:05", and from an hour on "01:02:05".
std::string clockText(int seconds);

/// Time left: "01:02:05" below a day, else days and hours in the current language ("2d 3h", "2天3小时"), or the days
/// alone in the first hour of a day ("2d"). Never negative.
std::string countdownText(double seconds);

/// The same for a picture-digit set, in which the letter S is the colon, and the days and hours read "2d 3h".
std::string countdownDigits(double seconds);

/// Time left on a label that shrinks to its width. From a day on it is the current language's fullest words for days
/// and hours that draw at 0.8 of the size of the letters "13d 23h" in the label, or else its days alone, or else the
/// letters.
void showCountdown(QVLabel* label, double seconds);
