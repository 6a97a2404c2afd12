#pragma once

#include "common_ui/SideButton.h"

class QVLabel;

/// The side button of a feature that deals earn something for. It can carry a caption and a counting mark, and what
/// was earned flies into it.
class FeatureButton : public SideButton {
protected:
    /// A figure on a plate at the button's foot.
    void showCaption(const std::string& text);
    /// The time left until the feature ends, on the same plate.
    void showTimeLeft(double seconds);
    /// The red mark with a number on it, at most 99.
    void showCountMark(int count);

    /// Up to three pictures hop in from the left beside "+amount". Returns the seconds until `done` is called.
    float collect(const std::string& frame, int amount, std::function<void()> done);
    /// One picture appears beside the button, `side` points from its centre, and jumps into it. Returns the seconds
    /// until `landed` is called.
    float dropIn(Sprite* picture, float scale, float side, int amount, std::function<void()> landed);
    /// The swell of what has been added to.
    Action* swell() const;
    /// One of the two flights is under way.
    bool isReceiving() const { return isReceiving_; }

private:
    QVLabel* caption();
    void hopIn(const std::string& frame, Point from, int index);
    void showBreakParticular();
    void showLandingFlash();

    QVLabel* caption_ = nullptr;
    QVLabel* count_ = nullptr;
    bool isReceiving_ = false;
};
