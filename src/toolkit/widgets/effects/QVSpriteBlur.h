#pragma once

#include "engine/Engine.h"
#include "engine/sprites/RenderTexture.h"

namespace quorvanti {

/// How many passes follow the first.
enum QVSpriteBlurType : int {
    kQVSpriteBlurPlain = 0,
    kQVSpriteBlurSoft = 1,
    kQVSpriteBlurSofter = 2,
};

/// A sprite drawn through a blur. That is slow, so draw it once and show the result. All give null without a picture.
class QVSpriteBlur : public Sprite {
public:
    /// The radius is in the picture's pixels; the sample number is along each axis.
    static QVSpriteBlur* create(const std::string& file, float radius, float sampleNum)
    {
        return createWithSprite(Sprite::create(file), radius, sampleNum);
    }
    static QVSpriteBlur* createWithSprite(const Sprite* sprite, float radius, float sampleNum)
    {
        return make<QVSpriteBlur>(sprite, radius, sampleNum);
    }
    bool init(const Sprite* sprite, float radius, float sampleNum);

    /// The sprite's picture, blurred, at the bottom left of a transparent one the size of the window.
    static RenderTexture* QVSpriteBlurerSprite(const Sprite* sprite, float radius, float sampleNum);
    static RenderTexture* QVSpriteBlurer(const std::string& file, QVSpriteBlurType type, float radius, float sampleNum);

    void setBlurRadius(float radius) { setUniform("blurRadius", radius); }
    void setBlurSampleNum(float sampleNum) { setUniform("sampleNum", sampleNum); }

private:
    void initGLProgram();
    void setUniform(const std::string& name, float value);
};

}  // namespace quorvanti

using quorvanti::QVSpriteBlur;
using quorvanti::QVSpriteBlurType;
using enum QVSpriteBlurType;
