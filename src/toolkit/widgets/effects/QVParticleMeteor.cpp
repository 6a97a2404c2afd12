/*
 * Sets up one burst of additive sparks and starts it at once. The colour choice sets both the tint
 * and how long a spark lives. The dot the sparks are drawn with is computed once and then found in
 * the texture cache by its key.
 */
#include "toolkit/widgets/effects/QVParticleMeteor.h"

namespace {

constexpr VariedColor kPurple{{{0.8f, 0.4f}, {0.2f, 0}, {0.9f, 0.5f}, {1, 0.1f}}};
constexpr VariedColor kBlue{{{0.2f, 0}, {0.4f, 0}, {0.7f, 0.2f}, {1, 0.1f}}};
// Added to the picture, black changes nothing, so the sparks fade out as they near this colour.
constexpr VariedColor kBurntOut{{{0}, {0}, {0}, {1}}};
constexpr float kShortLifeShare = 0.3f;

constexpr const char* kDotKey = "/__firePngData";
constexpr int kDotSide = 32;
constexpr float kDotOpacity = 242;

Image softDot()
{
    constexpr float kRadius = kDotSide / 2.0f;
    Image dot(kDotSide, kDotSide);
    for (int y = 0; y < kDotSide; ++y) {
        for (int x = 0; x < kDotSide; ++x) {
            // Falls from 1 at the centre to 0 at the rim, measured from pixel centres; the max
            // keeps the corners at 0.
            const float depth = std::max(0.0f, 1 - Point(x + 0.5f, y + 0.5f).distanceTo({kRadius, kRadius}) / kRadius);
            // Smooths the fall so that no edge shows: halfway out the glow is 0.25 * 2 = 0.5, an
            // opacity of 121.
            const float glow = depth * depth * (3 - 2 * depth);
            dot.at(x, y) = premultiplied(kWhite.withAlpha(static_cast<int>(kDotOpacity * glow)));
        }
    }
    return dot;
}

}  // namespace

bool QVParticleMeteor::init(int count, float duration, QVParticleMeteorColor color)
{
    const float life = color == kQVParticleMeteorLastingBlue ? duration : kShortLifeShare * duration;
    Emitter sparks;
    sparks.maxParticles = count;
    sparks.duration = duration;
    // Emits a full count within one life: 120 sparks over 2 seconds live 0.6, which gives 200 a
    // second. A life of 0 gives a rate of 0 instead of a division by 0.
    sparks.emissionRate = life > 0 ? count / life : 0;
    sparks.life = {life, life / 2};
    sparks.angle = {90, 360};
    sparks.speed = {40, 10};
    sparks.gravity = {0, -100};
    sparks.startSize = {40, 10};
    sparks.endSize = Varied{0.5f};
    sparks.startColor = color == kQVParticleMeteorPurple ? kPurple : kBlue;
    sparks.endColor = kBurntOut;
    sparks.blend = Blend::additive;

    setPosition(windowCenter());
    setTexture(getParticleDefaultTexture());
    start(sparks);
    return true;
}

Texture* QVParticleMeteor::getParticleDefaultTexture()
{
    Texture* cached = textures().find(kDotKey);
    return cached ? cached : textures().add(kDotKey, Texture::create({kDotSide, kDotSide}, softDot));
}
