#pragma once

#include "engine/Engine.h"

/// A white path of dashes that can march along it.
class QVDashLine : public Node {
public:
    struct Dash {
        Point from;
        Point to;
    };

    /// `width` is in pixels; the dash's `length` and the gap, `stipple`, are in points; `speed` is in percent of a dash
    /// and its gap a second.
    static QVDashLine* create(float width, float length, float stipple, float speed)
    {
        return make<QVDashLine>(width, length, stipple, speed);
    }
    static QVDashLine* create(Point from, Point to, float width, float length, float stipple, float speed);
    bool init(float width, float length, float stipple, float speed);

    /// Leads the path on to this point.
    void addPath(Point point);
    void startAnimation();
    void stopAnimation();

    float getWidth() const { return width_; }
    void setWidth(float width) { change(width_, width); }
    float getLength() const { return length_; }
    void setLength(float length) { change(length_, length); }
    float getStipple() const { return stipple_; }
    void setStipple(float stipple) { change(stipple_, stipple); }
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    /// What shows now. A dash goes round a corner in two pieces; a repeated point ends the path.
    std::vector<Dash> getDashes() const;

protected:
    void draw(Canvas& canvas, const Transform& transform) override;

private:
    void update(float seconds);

    float width_ = 0;
    float length_ = 0;
    float stipple_ = 0;
    float speed_ = 0;
    std::vector<Point> points_;
    float phase_ = 0;  ///< how far into a dash and its gap the path starts, in percent
};

/// A place on a grid and a way to face.
class QVDashLinePos : public Object {
public:
    /// Reads "row,column,direction", where what is left out is 0. Null for a text without any of them.
    static QVDashLinePos* create(const std::string& text) { return make<QVDashLinePos>(text); }
    bool init(const std::string& text);

    int getRow() const { return row_; }
    int getCol() const { return col_; }
    int getDirection() const { return direction_; }

private:
    int row_ = 0;
    int col_ = 0;
    int direction_ = 0;
};
