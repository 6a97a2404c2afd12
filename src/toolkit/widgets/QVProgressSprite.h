#pragma once

#include "engine/Engine.h"

enum QVProgressType : int {
    kQVProgressLeftToRight = 0,
    kQVProgressRightToLeft = 1,
    kQVProgressTopToBottom = 2,
    kQVProgressBottomToTop = 3,
};

/// A bar that fills by stretching the middle of a picture, so that its rounded ends stay whole.
/// The node has the picture's size and is anchored at its centre; the bar grows from one edge of that, at 0 at first.
class QVProgressSprite : public Node {
public:
    /// The origin of `capRect` is the size of an end, and its size is the length that a full bar adds to the two ends.
    /// With `keepCaps` an empty bar still shows its ends. Null when there is no such picture.
    static QVProgressSprite* create(const std::string& file, Rect capRect, bool keepCaps = true,
                                    QVProgressType type = kQVProgressLeftToRight);
    static QVProgressSprite* createWithFrameName(const std::string& frameName, Rect capRect, bool keepCaps = true,
                                                 QVProgressType type = kQVProgressLeftToRight)
    {
        return make<QVProgressSprite>(frames().get(frameName), capRect, keepCaps, type);
    }
    bool init(SpriteFrame* picture, Rect capRect, bool keepCaps, QVProgressType type);

    /// 0 to 1.
    float getProgressPercentage() const { return percentage_; }
    void setProgressPercentage(float percentage);
    void setProgressPreferredSize(Size size) { bar_->setContentSize(size); }
    /// Makes a horizontal bar grow from the other side.
    void setProgressFlipX(bool flipped);

    NineSlice* getBar() const { return bar_; }

private:
    bool isVertical() const { return type_ == kQVProgressTopToBottom || type_ == kQVProgressBottomToTop; }
    Point startingEdge() const;

    NineSlice* bar_ = nullptr;
    Rect capRect_;
    QVProgressType type_ = kQVProgressLeftToRight;
    float percentage_ = 0;
    bool flipped_ = false;
    bool keepCaps_ = true;
};
