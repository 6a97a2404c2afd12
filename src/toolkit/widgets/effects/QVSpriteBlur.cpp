/*
 * Draws a picture through a blur shader and keeps the result in a render texture, so that the slow
 * drawing need not be repeated. The blurring sprite borrows its source's frame, loads the shader
 * and passes the radius and sample number on as uniforms. Softer results come from feeding each
 * finished picture back in as the next source.
 */
#include "toolkit/widgets/effects/QVSpriteBlur.h"

namespace quorvanti {

namespace {

constexpr float kExtraPassRadius = 8;
constexpr float kExtraPassSamples = 8;

/// A blurred picture needs no more pixels than it has samples, and without a graphics card each one is dear.
float detailFor(float radius, float sampleNum)
{
    constexpr float kLeastDetail = 0.25f;
    // Radius 8 with 8 samples gives 8 / 16 = 0.5, so half detail. A radius of 0 skips the division
    // and keeps full detail.
    return radius > 0 ? std::clamp(sampleNum / (2 * radius), kLeastDetail, 1.0f) : 1;
}

}  // namespace

bool QVSpriteBlur::init(const Sprite* sprite, float radius, float sampleNum)
{
    if (!sprite || !sprite->getFrame())
        return false;
    setFrame(sprite->getFrame());
    initGLProgram();
    // These follow initGLProgram because setUniform drops a value while there is no shader.
    setBlurRadius(radius);
    setBlurSampleNum(sampleNum);
    return true;
}

void QVSpriteBlur::initGLProgram()
{
    setShader(ShaderProgram::createWithFile("Shaders/example_Blur.fsh"));
    if (ShaderProgram* shader = getShader())
        shader->setUniform("resolution", (getTexture()->getSize() * stage().getContentScale()).at(kAnchorTopRight));
}

void QVSpriteBlur::setUniform(const std::string& name, float value)
{
    if (ShaderProgram* shader = getShader())
        shader->setUniform(name, value);
    markChanged();
}

RenderTexture* QVSpriteBlur::QVSpriteBlurerSprite(const Sprite* sprite, float radius, float sampleNum)
{
    QVSpriteBlur* blurred = createWithSprite(sprite, radius, sampleNum);
    if (!blurred)
        return nullptr;
    blurred->setAnchorPoint(kAnchorBottomLeft);
    RenderTexture* picture = RenderTexture::create({std::trunc(windowSize().width), std::trunc(windowSize().height)},
                                                   detailFor(radius, sampleNum));
    picture->render(blurred);
    return picture;
}

RenderTexture* QVSpriteBlur::QVSpriteBlurer(const std::string& file, QVSpriteBlurType type, float radius,
                                            float sampleNum)
{
    RenderTexture* picture = QVSpriteBlurerSprite(Sprite::create(file), radius, sampleNum);
    // The type's number is the count of extra passes, so Softer gives 2; Plain or an unknown
    // number gives 0.
    const int extraPasses = type == kQVSpriteBlurSoft || type == kQVSpriteBlurSofter ? type : 0;
    for (int pass = 0; picture && pass < extraPasses; ++pass)
        picture = QVSpriteBlurerSprite(picture->getSprite(), kExtraPassRadius, kExtraPassSamples);
    return picture;
}

}  // namespace quorvanti
