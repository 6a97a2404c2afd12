#pragma once

#include "engine/Engine.h"

/// Jolts a node about its place, harder and harder, and puts it back.
class QVShake : public Action {
public:
    /// The strength is the largest offset, in points.
    static QVShake* create(float duration, float strength) { return createWithStrength(duration, strength, strength); }
    static QVShake* createWithStrength(float duration, float strengthX, float strengthY)
    {
        return make<QVShake>(duration, Point{strengthX, strengthY});
    }
    QVShake(float duration, Point strength) : Action(duration), strength_(strength) {}

    void update(float progress) override;
    void end() override;

private:
    void begin() override { home_ = getTarget()->getPosition(); }

    Point strength_;
    std::optional<Point> home_;
};

/// Scales a node towards a size, and snaps it back.
class QVShakeScale : public Action {
public:
    /// The strength is the scale to reach.
    static QVShakeScale* create(float duration, float strength)
    {
        return createWithStrength(duration, strength, strength);
    }
    static QVShakeScale* createWithStrength(float duration, float strengthX, float strengthY)
    {
        return make<QVShakeScale>(duration, Point{strengthX, strengthY});
    }
    QVShakeScale(float duration, Point strength) : Action(duration), strength_(strength) {}

    void update(float progress) override;
    void end() override;

private:
    void begin() override { restScale_ = Point{getTarget()->getScaleX(), getTarget()->getScaleY()}; }

    Point strength_;
    std::optional<Point> restScale_;
};
