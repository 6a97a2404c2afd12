#pragma once

#include "engine/Engine.h"

#include <gtest/gtest.h>

/// A fresh engine with an empty scene on stage, seeded chance, and an empty writable folder. No game is launched.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    static Scene* scene() { return stage().getScene(); }
    static void runFrames(int count);
    static void wait(float seconds);
    /// Down and up, then a frame.
    static void tap(Point location);

    /// The writable folder, ending in a separator. It goes with the test.
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};
