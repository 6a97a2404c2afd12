/*
 * Makes sprites from files, frames and textures, and draws them. Setting a frame also resets the
 * content size, so a custom size must be set afterwards. Drawing checks the frame, gathers the
 * paint and applies the flips before it calls the overridable `drawPicture`.
 */
#include "engine/sprites/Sprite.h"

#include "engine/io/Files.h"

namespace engine {

Sprite::Sprite()
{
    setAnchorPoint(kAnchorCenter);
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame)
{
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect rect)
{
    return createWithFrame(SpriteFrame::create(texture, rect));
}

Sprite* Sprite::tryCreate(const std::string& file)
{
    // A loaded texture is accepted even without a file. Checking first keeps an absent picture
    // from reaching `load`, which would count it as missing.
    Texture* texture = textures().find(file) || files().exists(file) ? textures().load(file) : nullptr;
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::tryCreateWithFrame(const std::string& name)
{
    SpriteFrame* frame = frames().find(name);
    return frame ? createWithFrame(frame) : nullptr;
}

void Sprite::setFrame(SpriteFrame* frame)
{
    change(frame_, RefPtr<SpriteFrame>(frame));
    setContentSize(frame ? frame->getSize() : Size{});
}

void Sprite::describe(NodeFacts& facts) const
{
    if (frame_)
        facts.frame = frame_->getName();
}

void Sprite::draw(Canvas& canvas, const Transform& transform)
{
    // `drawPicture` and its overrides use the frame without a check of their own, so they rely on
    // this one.
    if (!frame_ || frame_->getBox().isEmpty())
        return;
    const Paint paint{frame_->getTexture(), getDisplayedColor(), blend_, shader_};
    if (!flippedX_ && !flippedY_)
        return drawPicture(canvas, transform, paint);
    // Mirroring throws the picture out of its box, and the translation brings it back: at width
    // 100, x 30 becomes -30, then 70.
    const Transform flip = Transform::translation(getContentSize().at({flippedX_, flippedY_})) *
                           Transform::scaling(flippedX_ ? -1 : 1, flippedY_ ? -1 : 1);
    drawPicture(canvas, transform * flip, paint);
}

void Sprite::drawPicture(Canvas& canvas, const Transform& transform, const Paint& paint) const
{
    const Size size = getContentSize();
    const Size own = frame_->getSize();
    const Transform stretch = Transform::scaling(size.width / own.width, size.height / own.height);
    canvas.drawQuad(size == own ? transform : transform * stretch, frame_->getBox(), frame_->getRegion(), paint);
}

void SpriteBatch::setBlend(Blend blend)
{
    blend_ = blend;
    for (Node* child : getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child))
            sprite->setBlend(blend);
}

}  // namespace engine
