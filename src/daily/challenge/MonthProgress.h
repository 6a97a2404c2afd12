#pragma once

#include "engine/Engine.h"

#include <array>

class QVLabel;

/// The bar of a month's solved days, with its boxes 1 to 3 at 10 days, 20 days and the whole month.
class MonthProgress : public Node {
public:
    static constexpr int kBoxCount = 3;
    /// Of the crown at the bar's left end.
    static constexpr float kCrownScale = 0.295f;

    static MonthProgress* create() { return make<MonthProgress>(); }
    bool init();

    /// Sets the count, the bar and the boxes at once.
    void showMonth(int solved, int days);
    /// Sets the count alone.
    void showCount(int solved);
    /// Grows the bar to that many days, and returns the seconds that takes.
    float growTo(int solved);
    void showBoxAnmation(int box);
    void pulseCrown();

    int getDaysForBox(int box) const;
    /// The first box that needs more days than these; 0 for none.
    int getNextBox(int solved) const;

    // In the window.
    /// 0 for none.
    int getBoxAt(Point point) const;
    Point getBoxPosition(int box) const { return convertToWorldSpace(boxPlace(box)); }
    Point getCrownPosition() const { return crown_->getWorldPosition(); }

private:
    Point boxPlace(int box) const;
    float percentageOf(int solved) const { return 100.0f * static_cast<float>(solved) / static_cast<float>(days_); }
    void playOnBox(int box, const char* state);

    int days_ = 31;
    ProgressBar* bar_ = nullptr;
    Sprite* crown_ = nullptr;
    QVLabel* count_ = nullptr;
    std::array<Skeleton*, kBoxCount> boxes_{};
    std::array<QVLabel*, kBoxCount> marks_{};
};
