#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. It fills its content size, which is the picture's until it is set.
class Sprite : public Node {
public:
    /// An absent picture or frame is counted as missing and gives an empty sprite, never null.
    static Sprite* create() { return make<Sprite>(); }
    static Sprite* create(const std::string& file) { return createWithTexture(textures().load(file)); }
    static Sprite* createWithFrame(const std::string& name) { return createWithFrame(frames().get(name)); }
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture) { return createWithFrame(SpriteFrame::create(texture)); }
    /// `rect` is in points from the texture's top left.
    static Sprite* createWithTexture(Texture* texture, Rect rect);

    /// For pictures that may well be absent: null then, and not counted as missing.
    static Sprite* tryCreate(const std::string& file);
    static Sprite* tryCreateWithFrame(const std::string& name);

    Sprite();

    /// Null in an empty sprite.
    SpriteFrame* getFrame() const { return frame_; }
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    /// These show another picture and take its size.
    void setFrame(SpriteFrame* frame);
    void setFrame(const std::string& name) { setFrame(frames().get(name)); }
    void setTexture(Texture* texture) { setFrame(SpriteFrame::create(texture)); }
    void setTexture(const std::string& file) { setTexture(textures().load(file)); }
    /// Shows a part of the texture, in points from its top left.
    void setTextureRect(Rect rect) { setFrame(SpriteFrame::create(getTexture(), rect)); }

    /// Mirrors the picture in its box, and not the children.
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { change(flippedX_, flipped); }
    void setFlippedY(bool flipped) { change(flippedY_, flipped); }

    Blend getBlend() const { return blend_; }
    void setBlend(Blend blend) { change(blend_, blend); }
    ShaderProgram* getShader() const { return shader_; }
    void setShader(ShaderProgram* shader) { change(shader_, RefPtr<ShaderProgram>(shader)); }

    void describe(NodeFacts& facts) const override;

protected:
    void draw(Canvas& canvas, const Transform& transform) final;
    /// Draws the frame, which is there; the transform includes the flips.
    virtual void drawPicture(Canvas& canvas, const Transform& transform, const Paint& paint) const;

private:
    RefPtr<SpriteFrame> frame_;
    RefPtr<ShaderProgram> shader_;
    Blend blend_ = Blend::normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

/// A parent for sprites of one texture, which it keeps loaded. The canvas draws them as one batch.
class SpriteBatch : public Node {
public:
    static SpriteBatch* create(const std::string& file) { return make<SpriteBatch>(textures().load(file)); }
    explicit SpriteBatch(Texture* texture) : texture_(texture) {}

    Texture* getTexture() const { return texture_; }
    /// Of the sprites that are its children now.
    Blend getBlend() const { return blend_; }
    void setBlend(Blend blend);

private:
    RefPtr<Texture> texture_;
    Blend blend_ = Blend::normal;
};

}  // namespace engine
