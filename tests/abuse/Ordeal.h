#pragma once

#include "drive/Monkey.h"

/// One life of the game in a monkey's hands. The seed decides everything: the device, the date, how far the player
/// has come, and all that happens. A fault is thrown as `std::runtime_error`.
class Ordeal {
public:
    explicit Ordeal(unsigned seed);

    /// That many random inputs. Between them the world interferes, deals get won, and home has to be found again.
    void run(int inputs);
    /// What it has been through, in a line.
    std::string summary() const;
    Driver& driver() { return driver_; }

private:
    // The player and the world (OrdealWorld.cpp).
    DriverOptions pickDevice(unsigned seed);
    void pickPlayer();
    void giveRiches();
    void interfere();
    void changeJavaSide();
    void jumpClock();
    void visitBackground();
    void useSecondFinger();

    // The promises (Ordeal.cpp).
    void playWell();
    void requireWayHome();
    void stepTowardsHome(int step);
    bool isAtHome();
    void requireSoundProfile() const;
    void trace(std::string_view what);

    std::mt19937 random_;
    drive::Dice dice_{random_};
    Driver driver_;
    drive::Monkey monkey_{driver_, dice_};
    const bool isTracing_;
    int inputs_ = 0;
    int wins_ = 0;
    int walksHome_ = 0;
    int longestWalk_ = 0;
};
