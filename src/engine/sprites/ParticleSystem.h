#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

namespace engine {

/// A value that each particle draws from `base - variance` to `base + variance`.
struct Varied {
    float base = 0;
    float variance = 0;
};

/// Red, green, blue and opacity, each 0 to 1.
using VariedColor = std::array<Varied, 4>;

/// How particles are born and move. Lengths are points, times seconds.
struct Emitter {
    static constexpr float kForever = -1;

    int maxParticles = 100;
    float duration = kForever;
    /// Particles a second.
    float emissionRate = 50;
    Varied life{1};
    Point positionVariance;
    /// Degrees, anticlockwise from the x axis.
    Varied angle{90};
    Varied speed;
    Point gravity;
    Varied radialAcceleration;
    Varied tangentialAcceleration;
    Varied startSize{10};
    /// The start size when absent.
    std::optional<Varied> endSize;
    VariedColor startColor{{{1}, {1}, {1}, {1}}};
    VariedColor endColor{{{1}, {1}, {1}, {0}}};
    Blend blend = Blend::normal;
    /// Otherwise a particle stays behind when the node moves.
    bool followsNode = false;
};

/// Particles under gravity, emitted at the node's position from the moment it is on stage.
class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const Emitter& emitter, Texture* texture);

    const Emitter& getEmitter() const { return emitter_; }
    /// Starts afresh.
    void start(const Emitter& emitter);
    /// Emits no more; the particles live on.
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    Texture* getTexture() const { return texture_; }
    void setTexture(Texture* texture) { change(texture_, RefPtr<Texture>(texture)); }
    /// Leaves the parent when the last particle has died.
    void setRemovesWhenFinished(bool removes) { removesWhenFinished_ = removes; }

protected:
    void draw(Canvas& canvas, const Transform& transform) override;

private:
    struct Particle {
        Point birthplace;
        Point offset;
        Point velocity;
        float radialAcceleration, tangentialAcceleration;
        float startSize, endSize;
        std::array<float, 4> startColor, endColor;
        float age, life;
    };

    void step(float seconds);
    void emit(float seconds);
    Particle makeParticle() const;

    Emitter emitter_;
    RefPtr<Texture> texture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float particlesDue_ = 0;
    bool emitting_ = false;
    bool removesWhenFinished_ = false;
};

}  // namespace engine
