/*
 * Simulates a cloud of particles and draws it as textured squares. A start copies the emitter,
 * empties the cloud and schedules a timer, whose ticks move the living particles, add those that
 * are due and remove the dead. Stepping changes the particle list and drawing just reads it.
 * Ending the emission leaves the timer running until the last particle has died.
 */
#include "engine/sprites/ParticleSystem.h"

#include "engine/base/Environment.h"

namespace engine {
namespace {

constexpr std::string_view kStepTimer = "particles";

float roll(Varied value)
{
    return value.base + value.variance * randomFloat(-1, 1);
}

std::array<float, 4> roll(const VariedColor& color)
{
    std::array<float, 4> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i)
        channels[i] = std::clamp(roll(color[i]), 0.0f, 1.0f);
    return channels;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const Emitter& emitter, Texture* texture)
{
    auto* system = make<ParticleSystem>();
    system->setTexture(texture);
    system->start(emitter);
    return system;
}

void ParticleSystem::start(const Emitter& emitter)
{
    emitter_ = emitter;
    particles_.clear();
    elapsed_ = particlesDue_ = 0;
    emitting_ = true;
    schedule(kStepTimer, 0, [this](float seconds) { step(seconds); });
}

void ParticleSystem::step(float seconds)
{
    for (Particle& particle : particles_) {
        const Point outwards = particle.offset.normalized();
        // The tangential pull is the outward direction turned a quarter anticlockwise: outwards
        // (1, 0) gives (0, 1).
        const Point acceleration = emitter_.gravity + outwards * particle.radialAcceleration +
                                   Point{-outwards.y, outwards.x} * particle.tangentialAcceleration;
        particle.velocity += acceleration * seconds;
        particle.offset += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Births come after the movement, so a newborn keeps age 0 until the next step. Removal comes
    // last, so a particle whose life was rolled as zero or less is gone before `draw` divides by
    // it.
    if (emitting_)
        emit(seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    markChanged();

    if (emitting_ || !particles_.empty())
        return;
    unschedule(kStepTimer);
    if (removesWhenFinished_)
        removeFromParent();
}

void ParticleSystem::emit(float seconds)
{
    const float room = static_cast<float>(emitter_.maxParticles - getParticleCount());
    // The fraction carries over: 50 a second at 60 steps makes 0.83, no birth, then 1.67, one
    // birth with 0.67 left. The cap keeps a full system from saving up births and releasing them
    // in a burst.
    particlesDue_ = std::min(particlesDue_ + emitter_.emissionRate * seconds, room);
    for (; particlesDue_ >= 1; particlesDue_ -= 1)
        particles_.push_back(makeParticle());
    elapsed_ += seconds;
    if (emitter_.duration != Emitter::kForever && elapsed_ >= emitter_.duration)
        stop();
}

ParticleSystem::Particle ParticleSystem::makeParticle() const
{
    Particle particle{};
    particle.birthplace = convertToWorldSpace({});
    particle.offset = {roll(Varied{0, emitter_.positionVariance.x}), roll(Varied{0, emitter_.positionVariance.y})};
    const float angle = radians(roll(emitter_.angle));
    particle.velocity = Point{std::cos(angle), std::sin(angle)} * roll(emitter_.speed);
    particle.radialAcceleration = roll(emitter_.radialAcceleration);
    particle.tangentialAcceleration = roll(emitter_.tangentialAcceleration);
    particle.startSize = std::max(roll(emitter_.startSize), 0.0f);
    // Without an end size the rolled start size is copied, not rolled again, so the particle keeps
    // its size.
    particle.endSize = emitter_.endSize ? std::max(roll(*emitter_.endSize), 0.0f) : particle.startSize;
    particle.startColor = roll(emitter_.startColor);
    particle.endColor = roll(emitter_.endColor);
    particle.life = roll(emitter_.life);
    return particle;
}

void ParticleSystem::draw(Canvas& canvas, const Transform& transform)
{
    const Transform worldToNode = getWorldTransform().inverse();
    const Rect region{{}, texture_ ? texture_->getPixelSize() : Size{}};
    const Color tint = getDisplayedColor();
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const auto channel = [&](int i) {
            return static_cast<int>(255 * std::lerp(particle.startColor[i], particle.endColor[i], progress));
        };
        const float side = std::lerp(particle.startSize, particle.endSize, progress);
        // The birthplace is kept in world space and brought back through the node's present
        // transform, so a moving node leaves its particles behind. The offset stays in the node's
        // space and still turns and scales with it.
        const Point origin = emitter_.followsNode ? Point{} : worldToNode.apply(particle.birthplace);
        canvas.drawQuad(transform, Rect::around(origin + particle.offset, {side, side}), region,
                        {texture_, Color{channel(0), channel(1), channel(2), channel(3)} * tint, emitter_.blend});
    }
}

}  // namespace engine
