#pragma once

/// The timed events. `GameUser` runs the spin and merge events, `ActivityData2` the pass season.
enum ActivityType : int { kActivityNone = 0, kActivitySpin = 1, kActivityMerge = 2, kActivityPass = 3 };

enum ActivityState : int { kActivityStateNone = 0, kActivityStateRunning = 1, kActivityStateEnded = 2 };
