#pragma once

#include "drive/Driver.h"

namespace drive {

/// Chance of its own, so that a tool does not use up the game's.
class Dice {
public:
    explicit Dice(std::mt19937& random) : random_(random) {}

    int below(int bound) { return static_cast<int>(random_() % bound); }
    bool chance(int percent) { return below(100) < percent; }
    float fraction() { return static_cast<float>(below(1000)) / 1000; }
    Point pointIn(const Rect& box) { return box.origin + box.size.at({fraction(), fraction()}); }
    template <class T>
    T oneOf(std::initializer_list<T> choices)
    {
        return std::data(choices)[below(static_cast<int>(choices.size()))];
    }

private:
    std::mt19937& random_;
};

/// Random input. It is curious: of the buttons in front it favours those that it has pressed least.
class Monkey {
public:
    Monkey(Driver& driver, Dice dice) : driver_(driver), dice_(dice) {}

    /// One tap, drag or back key, and a pause. A game that quits is launched again.
    void act();
    /// Somewhere that a touch is likely to matter.
    Point pickTarget();

    /// The dialog or panel that was in front at the last look; null when there was none.
    const Node* getFront() const { return front_; }
    /// Looks at the screen again, and returns the same.
    const Node* look();
    /// The classes of those it has seen in front.
    std::set<std::string> getScreensSeen() const;

private:
    /// A button by its screen and its rough place.
    using Spot = std::tuple<const std::type_info*, int, int>;

    void note(Node* node);
    Point pickButton();
    Point pointOn(const Node* node);
    void swipe(Point from, Point to);

    Driver& driver_;
    Dice dice_;
    const Node* front_ = nullptr;
    std::vector<const Node*> buttons_;
    /// Cards and merge items.
    std::vector<const Node*> pieces_;
    std::map<Spot, int> presses_;
    std::map<const std::type_info*, std::string> screensSeen_;
};

}  // namespace drive
