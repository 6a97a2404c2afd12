#pragma once

#include "engine/Engine.h"

/// Carries a fish along a curve, nose first. The higher it swims the further away it is: smaller and darker.
class FishBezierTo : public Action {
public:
    struct Curve {
        Point control1;
        Point control2;
        Point end;
    };

    /// The skeleton is shaded and the speech bubble kept level. Either may be null.
    static FishBezierTo* create(float seconds, Curve curve, Skeleton* skeleton, Node* bubble)
    {
        return make<FishBezierTo>(seconds, curve, skeleton, bubble);
    }
    FishBezierTo(float seconds, Curve curve, Skeleton* skeleton, Node* bubble);

    static float fishBezierat(float a, float b, float c, float d, float t);
    /// 0 at the lowest swimming height and 1 at the highest.
    static float depthAt(float height);
    static Color shadeAt(float depth);

    void update(float progress) override;

protected:
    void begin() override { start_ = getTarget()->getPosition(); }

private:
    void showDepth(float depth);
    void turnAlong(Point step);

    Point start_;
    Curve curve_;
    RefPtr<Skeleton> skeleton_;
    RefPtr<Node> bubble_;
};
