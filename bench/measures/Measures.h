#pragma once

// Each prints its rows of the table, and throws `std::runtime_error` when it cannot take its measurement.

namespace bench {

// Program.cpp: the desktop game itself, watched from outside.
void measureFirstFrame();
void measureStillTable();
void measureFrameRate();

// Frames.cpp
void measureDrag();
void measureDriveSpeed();

// Scenes.cpp: a tour of the gallery.
void measureDialogs();
void measureBusiestScreen();

// Memory.cpp
void measurePeakMemory();

// Data.cpp
void measureSaving();
void measureRepeatedKeys();
void measureHints();

}  // namespace bench
