#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/Listed.h"

namespace dusk {

// One kind of particle in an effect. Lengths and speeds grow with the object's scale.
struct ParticleLayer {
    struct Between {
        float low = 0;
        float high = low;
    };
    struct ColorKey {
        float age;  // 0 at birth, 1 at death
        Color color;
    };
    enum class Facing {
        Camera,
        Motion,  // the sprite's +x points the way it flies
        Ground,  // lies level
    };

    ImagePtr sprite{};  // none is a soft round glow
    SpriteBlend blend = SpriteBlend::Additive;
    Facing facing = Facing::Camera;

    int burst = 0;    // particles at the start of each play or loop
    float rate = 0;   // particles a second while playing
    Between delay{};  // seconds before each shows
    Between life{1};

    Vec3 offset{0};        // of the birthplace from the object
    float radius = 0;      // of the ball that they are born in
    bool upright = false;  // they leave upwards, not along the object's +z
    Between spread{0, 0};  // degrees off that axis
    Between speed{};
    float drag = 0;         // per second
    Vec3 acceleration{0};   // gravity, buoyancy, wind
    bool attached = false;  // they move with the object after birth

    Between size{1};
    float growth = 1;   // size at death over size at birth; most of it comes early
    float length = 1;   // along the sprite's x, in sizes
    float stretch = 0;  // Facing::Motion: seconds of flight added to the length
    float roll = 180;   // degrees either way, at birth
    float spin = 0;     // degrees a second either way, at most
    std::vector<ColorKey> colors{{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
};

// A particle keeps only how it was born. Where it is follows from its age, so an effect that nobody draws costs little.
struct Particle {
    Vec3 origin;
    Vec3 velocity;
    double born;
    float life;
    float size;
    float scale;
    float roll;  // radians
    float spin;
};

struct ParticleState {
    Vec3 position;
    Vec3 velocity;
    float size;
    float roll;
    Color color;
};

// A whole effect (the flame, the sparks and the smoke) on one object. Hiding the object clears it.
class Particles : public Listed<Particles> {
public:
    // A light that fades from the start of each play or loop.
    struct Flash {
        Color color{1, 0.7f, 0.35f, 1};
        float intensity = 0;
        float range = 0;
        float duration = 0;
    };

    // Starts from the beginning; particles are born in this frame's particle step, so it may still be placed and
    // scaled.
    void Play();
    // No more are born; the living carry on.
    void Stop();
    void Clear();
    // Fires every layer's burst that many times, playing or not.
    void Emit(int bursts);

    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || pendingBursts_ > 0 || clock_ < lastDeath_; }

    void Enable() override;
    void Disable() override;

    // Advances every shown effect.
    static void StepAll(float seconds);

    // For drawing.
    const std::vector<std::vector<Particle>>& living() const { return living_; }  // by layer, and some dead ones too
    // None before its birth and after its death.
    std::optional<ParticleState> StateOf(const ParticleLayer& layer, const Particle& particle) const;
    float FlashIntensity() const;

    std::vector<ParticleLayer> layers;
    Flash flash;
    float duration = 0.1f;  // seconds of one play
    bool loop = false;
    bool playWhenShown = true;
    float headStart = 0;  // seconds that it has already run when it starts, so a fire is never seen to begin
    float simulationSpeed = 1;

private:
    static constexpr double kNever = -1e9;

    void Step(float seconds);
    void Run(float seconds);
    void SpawnBursts();
    void SpawnStreams(float seconds);
    void Spawn(size_t layerIndex, Vec3 place, double born);

    std::vector<std::vector<Particle>> living_;
    double clock_ = 0;
    double lastDeath_ = 0;
    double lastBurst_ = kNever;
    double played_ = 0;  // seconds of this play
    Vec3 lastPosition_{0};
    int pendingBursts_ = 0;
    bool playing_ = false;
    bool starting_ = false;
};

// Ends its object once the Particles on it have died away.
class AutoDeactivate : public Component {
public:
    bool onlyDeactivate = false;   // hide the object, for a pool, rather than destroy it
    Event<Object&> onDeactivated;  // after hiding it

    void Wake() override;
    void Frame() override;

private:
    Ref<Particles> particles_;
};

}  // namespace dusk
