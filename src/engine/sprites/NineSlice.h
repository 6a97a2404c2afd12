#pragma once

#include "engine/sprites/Sprite.h"

namespace engine {

/// A picture that takes any content size by stretching its middle. Below the size of its caps, those shrink too.
class NineSlice : public Sprite {
public:
    static NineSlice* create(const std::string& file, Rect capInsets = {});
    static NineSlice* createWithFrame(const std::string& name, Rect capInsets = {});
    static NineSlice* createWithFrame(SpriteFrame* frame, Rect capInsets = {});

    /// The part that stretches, in points from the picture's top left; the middle third when it is all zero.
    Rect getCapInsets() const { return capInsets_; }
    void setCapInsets(Rect capInsets) { change(capInsets_, capInsets); }
    /// The picture's own size.
    Size getOriginalSize() const { return getFrame() ? getFrame()->getSize() : Size{}; }

protected:
    void drawPicture(Canvas& canvas, const Transform& transform, const Paint& paint) const override;

private:
    Rect capInsets_;
};

}  // namespace engine
