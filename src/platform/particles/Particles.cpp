/*
 * Runs particle effects, each on its own clock, and works out a particle's state from how it was
 * born. StepAll advances the effects that are alive: Step moves the clock, Run spawns the streams
 * and queues bursts, and the bursts are fired last. Spawn draws the random values once and pushes
 * lastDeath_ forward, which keeps IsAlive true until the last particle is gone. StateOf only
 * reads, so it can be asked at any time between steps. AutoDeactivate watches IsAlive to end or
 * hide its object.
 */
#include "platform/particles/Particles.h"

#include <utility>

#include "platform/core/Random.h"

namespace dusk {
namespace {

// Effects have a generator of their own, so that changing one never changes the game's draws.
float Draw(ParticleLayer::Between range) {
    static RandomStream chance;
    return chance.Float(range.low, range.high);
}

// About +z, between two angles off it.
Vec3 DrawDirection(ParticleLayer::Between degrees) {
    // Drawing the cosine, not the angle, spreads directions evenly over the sphere. From 0 to 180
    // degrees it runs from 1 to -1, with no crowding at the poles.
    const float along = Draw({std::cos(glm::radians(degrees.low)), std::cos(glm::radians(degrees.high))});
    const float across = std::sqrt(std::max(1 - along * along, 0.f));
    const float turn = Draw({0, 2 * kPi});
    return {std::cos(turn) * across, std::sin(turn) * across, along};
}

// Needs at least one key, in order of rising age. Before the first key its colour holds, and after
// the last key the last one does. With the default keys, age 0.25 gives an alpha of 0.75.
Color ColorAt(const std::vector<ParticleLayer::ColorKey>& keys, float age) {
    for (size_t i = 1; i < keys.size(); ++i) {
        if (age > keys[i].age) continue;
        return glm::mix(keys[i - 1].color, keys[i].color,
                        Clamp01((age - keys[i - 1].age) / (keys[i].age - keys[i - 1].age)));
    }
    return keys.back().color;
}

}  // namespace

// Only sets flags; Run does the restart in the next step. Particles from an earlier play live on.
void Particles::Play() {
    playing_ = true;
    starting_ = true;
}

void Particles::Stop() { playing_ = false; }

void Particles::Clear() {
    for (auto& layer : living_) layer.clear();
    pendingBursts_ = 0;
    // With the last death set to now and the last burst long past, neither IsAlive nor the flash
    // counts what was cleared.
    lastDeath_ = clock_;
    lastBurst_ = kNever;
}

void Particles::Emit(int bursts) { pendingBursts_ += bursts; }

void Particles::Enable() {
    Listed::Enable();
    if (playWhenShown) Play();
}

void Particles::Disable() {
    Listed::Disable();
    Stop();
    Clear();
}

void Particles::StepAll(float seconds) {
    for (Particles* effect : ActiveSet<Particles>::All()) {
        if (effect->IsAlive()) effect->Step(seconds * effect->simulationSpeed);
    }
}

void Particles::Step(float seconds) {
    clock_ += seconds;
    // `layers` is public and may have changed since the last step, and spawning indexes living_ by
    // layer.
    living_.resize(layers.size());
    if (playing_) Run(seconds);
    for (; pendingBursts_ > 0; --pendingBursts_) SpawnBursts();
}

void Particles::Run(float seconds) {
    if (std::exchange(starting_, false)) {
        played_ = 0;
        // Otherwise the first stream would stretch from where the previous play left off.
        lastPosition_ = object().position();
        ++pendingBursts_;
        // The first step covers the head start instead of the frame. With 2 s at a rate of 10, it
        // spawns 20 particles, the oldest born 1.9 s ago.
        seconds = headStart;
    }
    SpawnStreams(seconds);
    lastPosition_ = object().position();

    const double length = std::max(duration, 0.001f);
    // The play ends when a multiple of its length is crossed. With a duration of 0.1, going from
    // 0.08 to 0.13 takes the floor from 0 to 1. One step queues at most one loop burst, however
    // many ends it crosses.
    const bool ended = std::floor((played_ + seconds) / length) > std::floor(played_ / length);
    played_ += seconds;
    if (ended && loop) ++pendingBursts_;
    if (ended && !loop) playing_ = false;
}

void Particles::SpawnBursts() {
    lastBurst_ = clock_;
    for (size_t i = 0; i < layers.size(); ++i) {
        for (int n = 0; n < layers[i].burst; ++n) Spawn(i, object().position(), clock_);
    }
}

// Each is born at its own moment and place within the step, so a fast trail has no gaps.
void Particles::SpawnStreams(float seconds) {
    for (size_t i = 0; i < layers.size(); ++i) {
        const double rate = layers[i].rate;
        // Counts particles since the play began, so fractions carry over between steps. At a rate
        // of 10, going from 0.25 to 0.35 s spawns number 3, born 0.05 s ago and halfway between
        // the two positions. A step of zero seconds spawns none, so the division by `seconds` is
        // never reached.
        for (auto n = int64_t(played_ * rate) + 1; n <= int64_t((played_ + seconds) * rate); ++n) {
            const auto ago = float(played_ + seconds - double(n) / rate);
            Spawn(i, glm::mix(object().position(), lastPosition_, ago / seconds), clock_ - ago);
        }
    }
}

void Particles::Spawn(size_t layerIndex, Vec3 place, double born) {
    const ParticleLayer& layer = layers[layerIndex];
    const Vec3 heading = DrawDirection(layer.spread);
    // The distance from the centre is drawn evenly, so births are denser there: half of them fall
    // within half the radius.
    Particle particle{
        .origin = layer.offset + (layer.radius > 0 ? DrawDirection({0, 180}) * Draw({0, layer.radius}) : Vec3{0}),
        .velocity = (layer.upright ? Vec3{heading.x, heading.z, heading.y} : heading) * Draw(layer.speed),
        .born = born + Draw(layer.delay),
        .life = Draw(layer.life),
        .size = Draw(layer.size),
        .scale = 1,
        .roll = glm::radians(Draw({-layer.roll, layer.roll})),
        .spin = glm::radians(Draw({-layer.spin, layer.spin}))};
    // A free particle is put into the world here, once, and later moves of the object don't touch
    // it. An attached one stays in the object's space, and StateOf places it.
    if (!layer.attached) {
        const Quat turn = layer.upright ? Quat{1, 0, 0, 0} : object().rotation();
        particle.scale = std::abs(object().worldScale().x);
        particle.origin = place + turn * particle.origin * particle.scale;
        particle.velocity = turn * particle.velocity;
    }
    lastDeath_ = std::max(lastDeath_, particle.born + particle.life);

    // The dead are swept out only when they are in the way.
    std::vector<Particle>& particles = living_[layerIndex];
    if (particles.size() == particles.capacity()) {
        std::erase_if(particles, [this](const Particle& old) { return old.born + old.life <= clock_; });
    }
    particles.push_back(particle);
}

std::optional<ParticleState> Particles::StateOf(const ParticleLayer& layer, const Particle& particle) const {
    // Subtracted as doubles, so that a clock that has run for long doesn't cost precision.
    const auto time = float(clock_ - particle.born);
    if (time < 0 || time >= particle.life) return std::nullopt;

    // Flight under a constant acceleration and a drag in proportion to speed.
    const float drag = std::max(layer.drag, 0.02f);
    // The share of the difference between first and final velocity that is left. The least drag of
    // 0.02 avoids a division by zero, and costs a particle without drag about 2% of its speed in a
    // second.
    const float kept = std::exp(-drag * time);
    const Vec3 finalVelocity = layer.acceleration / drag;
    const Vec3 flown = finalVelocity * time + (particle.velocity - finalVelocity) * ((1 - kept) / drag);

    const float age = time / particle.life;
    // Growth is eased: at half its life a particle has done 0.875 of it, so with a growth of 3 it
    // is 2.75 times its first size.
    const float grown = 1 - (1 - age) * (1 - age) * (1 - age);
    ParticleState state{.position = particle.origin + flown * particle.scale,
                        .velocity = glm::mix(finalVelocity, particle.velocity, kept) * particle.scale,
                        .size = particle.size * particle.scale * Lerp(1, layer.growth, grown),
                        .roll = particle.roll + particle.spin * time,
                        .color = ColorAt(layer.colors, age)};
    if (layer.attached) {
        state.position = object().PointToWorld(state.position);
        state.velocity = object().rotation() * state.velocity;
        state.size *= std::abs(object().worldScale().x);
    }
    return state;
}

float Particles::FlashIntensity() const {
    const auto time = float(clock_ - lastBurst_);
    // A duration of zero returns here, before the division. The fade is squared, so halfway
    // through a quarter of the intensity is left.
    if (time >= flash.duration || !IsAlive()) return 0;
    const float left = 1 - time / flash.duration;
    return flash.intensity * left * left;
}

void AutoDeactivate::Wake() { particles_ = object().Get<Particles>(); }

// An object without Particles ends at once. So does one whose effect hasn't been started by its
// first Frame, since an effect that never ran isn't alive.
void AutoDeactivate::Frame() {
    if (particles_ && particles_->IsAlive()) return;
    if (!onlyDeactivate) return object().Destroy();
    object().SetActive(false);
    onDeactivated(object());
}

}  // namespace dusk
