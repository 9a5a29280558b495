/*
 * Runs particle layers through host time and inspects the particles that still show. Showing asks
 * StateOf for each listed particle and leaves out those without a state, so the list may be longer
 * than what is seen.
 */
#include "platform/particles/Particles.h"

#include "support/EngineTest.h"

namespace dusk {
namespace {

class ParticlesTest : public EngineTest {
protected:
    static Particles& BuildEffect(const ParticleLayer& layer) {
        return Build([&](Object& object) { object.Add<Particles>().layers = {layer}; }).Require<Particles>();
    }

    static std::vector<ParticleState> Showing(const Particles& effect) {
        std::vector<ParticleState> states;
        for (const Particle& particle : effect.living().at(0)) {
            if (const auto state = effect.StateOf(effect.layers[0], particle)) states.push_back(*state);
        }
        return states;
    }
};

TEST_F(ParticlesTest, ABurstTakesThePlaceAndScaleGivenAfterPlay) {
    Particles& effect =
        BuildEffect({.burst = 3, .life = {2}, .speed = {4}, .acceleration = {0, -2, 0}, .size = {0.5f}});
    effect.Play();
    effect.object().SetLocalPlace({0, 10, 0}, LookingAlong(kRight), Vec3{2});
    host.Step();
    host.Run(1);

    const auto states = Showing(effect);
    ASSERT_EQ(states.size(), 3);
    // After 1 s, speed 4 turned to the right and doubled by the scale gives x = 8; half of -2,
    // doubled, takes y from 10 to 8.
    EXPECT_LT(glm::distance(states[0].position, Vec3{8, 8, 0}), 0.1f);
    EXPECT_FLOAT_EQ(states[0].size, 1);
    EXPECT_NEAR(states[0].color.a, 0.5f, 0.01f);
}

TEST_F(ParticlesTest, ALoopRunsUntilStoppedAndStandsStillAtTimeScaleZero) {
    Particles& effect = BuildEffect({.rate = 20, .life = {0.5f}});
    effect.loop = true;
    host.Run(30);
    // 20 a second, living 0.5 s each.
    EXPECT_NEAR(Showing(effect).size(), 10, 1);
    EXPECT_LT(effect.living()[0].size(), 40) << "the dead pile up";

    // Stop ends the emission, not the particles: with time halted the ten remain, and they die
    // once it runs again.
    effect.Stop();
    Time::scale = 0;
    host.Run(2);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_NEAR(Showing(effect).size(), 10, 1);

    Time::scale = 1;
    host.Run(0.6f);
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticlesTest, AFinishedEffectGoesBackToItsPoolOrIsDestroyed) {
    const Ref<Object> object = BuildEffect({.burst = 1, .delay = {0.2f}, .life = {0.3f}}).object();
    auto& ending = object->Add<AutoDeactivate>();
    ending.onlyDeactivate = true;
    int returns = 0;
    ending.onDeactivated.Add([&](Object& returned) { returns += &returned == object && !returned.activeSelf(); });

    for (int use = 1; use <= 2; ++use) {
        object->SetActive(true);
        // Delay and life add up to 0.5 s, so the effect is unfinished at 0.45 and has been
        // returned by 0.65.
        host.Run(0.45f);
        EXPECT_EQ(returns, use - 1);
        host.Run(0.2f);
        EXPECT_EQ(returns, use);
    }

    ending.onlyDeactivate = false;
    object->SetActive(true);
    host.Run(0.7f);
    EXPECT_FALSE(object);
    EXPECT_EQ(returns, 2);
}

}  // namespace
}  // namespace dusk
