#pragma once

#include "engine/Engine.h"

class QVLabel;

/// A ticking clock and the time left until an event ends, on a plate. Anchored at its centre.
class TimePlate : public Node {
public:
    /// 250 by 60 art pixels, and always loaded.
    static constexpr char kCommonFrame[] = "CommonResources/timePlate.png";

    /// `end` is in seconds since 1970. The text follows it every second and stands at "00:00:00" once it has passed.
    static TimePlate* create(double end, const std::string& frame = kCommonFrame)
    {
        return make<TimePlate>(end, frame);
    }
    bool init(double end, const std::string& frame);

    void startUpdateTime();
    void stopUpdateTime();
    QVLabel* getLabel() const { return label_; }

private:
    void updateTime();

    double end_ = 0;
    QVLabel* label_ = nullptr;
};
