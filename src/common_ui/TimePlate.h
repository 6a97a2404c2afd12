#pragma once

#include "engine/Engine.h"

class QVLabel;

/// How a time plate writes the time, in bold. The size is in art pixels.
struct TimePlateLook {
    float size = 40;
    Color color{246, 250, 252};
};

/// A ticking clock and the time left until an event ends, on a plate. Anchored at its centre.
class TimePlate : public Node {
public:
    /// 250 by 60 art pixels, and always loaded.
    static constexpr char kCommonFrame[] = "CommonResources/timePlate.png";

    /// The pass screen writes its time a little smaller, beside the key bar.
    static constexpr TimePlateLook kSmallLook{38};
    /// Under the themes' buy buttons it is larger, and sand-coloured.
    static constexpr TimePlateLook kThemesLook{42, {200, 194, 154}};

    /// `end` is in seconds since 1970. The text follows it every second and stands at "00:00:00" once it has passed.
    static TimePlate* create(double end, const std::string& frame = kCommonFrame, TimePlateLook look = {})
    {
        return make<TimePlate>(end, frame, look);
    }
    bool init(double end, const std::string& frame, TimePlateLook look);

    void startUpdateTime();
    void stopUpdateTime();
    QVLabel* getLabel() const { return label_; }

private:
    void updateTime();

    double end_ = 0;
    QVLabel* label_ = nullptr;
};
