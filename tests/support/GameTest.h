#pragma once

// The fixture for tests of screens: a `Driver` on a fresh temporary profile. Missing content fails the test.
//
//     using ShopTest = GameTest;
//     TEST_F(ShopTest, AWandCostsCoins)
//     {
//         gameUser()->setGold(100);                 // prepare first: the profile works before the launch
//         showStage()->addChild(Shop::create());    // or launch(), for the game from its first scene
//         wait(1);                                  // let the dialog open
//         ASSERT_TRUE(press("Buy"));                // every operation of Driver is at hand: see drive/Driver.h
//         EXPECT_TRUE(showsText("50"));
//     }
//
// For another screen, language or day, derive: `struct TallTest : GameTest { TallTest() : GameTest({.size = ...}) {}
// };`

#include "drive/Driver.h"

#include <gtest/gtest.h>

class GameTest : public testing::Test, public Driver {
protected:
    explicit GameTest(DriverOptions options = {}) : Driver(std::move(options)) {}
    ~GameTest() override;

    /// For a test that wants content to be missing: "kind name", as `missing` gives it.
    void allowMissing(const std::string& content) { allowedMissing_.insert(content); }
    /// The fixture as a plain driver, to hand to helpers.
    Driver& driver() { return *this; }

private:
    std::set<std::string> allowedMissing_;
};
