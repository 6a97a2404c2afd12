#pragma once

#include "engine/Engine.h"
#include "engine/sprites/ParticleSystem.h"

enum QVParticleMeteorColor : int {
    kQVParticleMeteorBlue = 0,
    kQVParticleMeteorPurple = 1,
    kQVParticleMeteorLastingBlue = 2,
};

/// A burst of glowing sparks. It starts at the window's centre; its owner places it and removes it.
class QVParticleMeteor : public ParticleSystem {
public:
    static QVParticleMeteor* create(float duration, QVParticleMeteorColor color)
    {
        return createWithTotalParticles(120, duration, color);
    }
    static QVParticleMeteor* createWithTotalParticles(int count, float duration, QVParticleMeteorColor color)
    {
        return make<QVParticleMeteor>(count, duration, color);
    }
    bool init(int count, float duration, QVParticleMeteorColor color);

    /// A soft white dot, which needs no file.
    static Texture* getParticleDefaultTexture();
};
