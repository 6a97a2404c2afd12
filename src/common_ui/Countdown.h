#pragma once

#include <string>

/// Time played: "02:05", and from an hour on "01:02:05".
std::string clockText(int seconds);

/// Time left: "01:02:05" below a day, else "2d 3h", or "2d" in the first hour of a day. Never negative.
std::string countdownText(double seconds);

/// The same for a picture-digit set, in which the letter S is the colon.
std::string countdownDigits(double seconds);
