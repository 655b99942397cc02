// Sprite bursts are worked out from the emitter's state alone.
#include "engine/render/Particles.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/services/Random.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace vantor {
namespace {

// Fixes the lifetime at 1 s, so the times in the tests read directly as fractions of a life. The
// restart comes after the three properties, so the burst starts with all of them in place.
struct Emitter {
    ParticleEmitter e;
    Emitter(bool oneShot, int amount) {
        EXPECT_EQ(e.setProperty("one_shot", Value(oneShot)), SetStatus::Ok);
        EXPECT_EQ(e.setProperty("amount", Value(amount)), SetStatus::Ok);
        EXPECT_EQ(e.setProperty("lifetime", Value(1.0)), SetStatus::Ok);
        e.restart();
    }
    // Advances in steps of 0.01 s. The step count is rounded, not cut off: 0.29 * 100 comes out
    // just under 29 in floating point, and a plain cast would lose a step.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 100)); ++i)
            e.advance(0.01);
    }
};

TEST(Particles, AOneShotBurstThrowsAllAtOnceAndEndsAfterItsLifetime) {
    Emitter b(true, 20);
    b.run(0.5);
    EXPECT_EQ(particlesOf(b.e).size(), 20u);
    // 0.5 + 0.6 = 1.1 s in all, past the 1 s that each particle of the burst lives.
    b.run(0.6);
    EXPECT_FALSE(b.e.emitting());
    EXPECT_TRUE(particlesOf(b.e).empty());
}

TEST(Particles, ARunningEmitterThrowsThemOneAfterAnother) {
    Emitter b(false, 10);
    b.run(0.25); // births at 0, 0.1, 0.2
    EXPECT_EQ(particlesOf(b.e).size(), 3u);
    b.run(2.0);
    EXPECT_EQ(particlesOf(b.e).size(), 10u) << "every particle alive, each on its next life";
    // No advance follows, so switching off has to clear the particles at once and not let them
    // live out their time.
    ASSERT_EQ(b.e.setProperty("emitting", Value(false)), SetStatus::Ok);
    EXPECT_TRUE(particlesOf(b.e).empty());
}

TEST(Particles, TheSameStateGivesTheSameBurstAndEachLifeANewDirection) {
    Emitter a(false, 8);
    a.run(0.37);
    // Nothing advances between the two calls: reading the particles must not change what the next
    // read gives.
    const auto once = particlesOf(a.e), twice = particlesOf(a.e);
    ASSERT_EQ(once.size(), twice.size());
    for (std::size_t i = 0; i < once.size(); ++i) {
        EXPECT_EQ(once[i].position, twice[i].position);
        EXPECT_EQ(once[i].rotation, twice[i].rotation);
    }
    // A new burst (a new seed) at the same time throws them elsewhere.
    a.e.restart();
    a.run(0.37);
    const auto other = particlesOf(a.e);
    ASSERT_EQ(other.size(), once.size());
    EXPECT_NE(other[0].position, once[0].position);
    // Particle 0 in its first life at 0.05 s and its second at 1.05 s: same
    // age, another path.
    Emitter c(false, 8);
    // With 8 particles in 1 s one is born every 0.125 s, so at 0.05 s only particle 0 exists.
    c.run(0.05);
    const Vec2 first = particlesOf(c.e)[0].position;
    c.run(1.0);
    const Vec2 second = particlesOf(c.e)[0].position;
    EXPECT_NE(first, second);
}

TEST(Particles, TheyFlyWithinTheSpreadAndFallWithGravity) {
    Emitter b(true, 64);
    ASSERT_EQ(b.e.setProperty("direction", Value(0.0)), SetStatus::Ok); // to the right
    ASSERT_EQ(b.e.setProperty("spread", Value(20.0)), SetStatus::Ok);
    ASSERT_EQ(b.e.setProperty("gravity", Value(Vec2{0, 0})), SetStatus::Ok);
    b.run(0.5);
    for (const Particle& p : particlesOf(b.e)) {
        // Without gravity a particle keeps its launch direction, so the angle of its position is
        // the angle it was thrown at. Gravity would bend the path and break the bound below.
        const double angle = std::atan2(p.position.y, p.position.x) * 180 / std::numbers::pi;
        EXPECT_LE(std::abs(angle), 20.0 + 1e-9);
        EXPECT_GT(p.position.x, 0);
        // Halfway through its life a particle is neither fully opaque nor gone.
        EXPECT_GT(p.opacity, 0);
        EXPECT_LT(p.opacity, 1);
    }
    Emitter g(true, 16);
    // With no speed of its own a particle moves by gravity alone: 0.5 * 600 * 0.5² = 75 down.
    // Gravity is not set here, so the 600 is the emitter's default.
    ASSERT_EQ(g.e.setProperty("speed", Value(0.0)), SetStatus::Ok);
    g.run(0.5);
    for (const Particle& p : particlesOf(g.e))
        EXPECT_NEAR(p.position.y, 0.5 * 600 * 0.25, 1e-6);
}

TEST(Particles, NonsenseSettingsGiveNoParticles) {
    for (const char* prop : {"amount", "lifetime"}) {
        Emitter b(false, 10);
        // The setter accepts the value, so it is the working out of the particles that has to cope
        // with a negative amount or lifetime.
        ASSERT_EQ(b.e.setProperty(prop, Value(-3)), SetStatus::Ok);
        b.run(0.5);
        EXPECT_TRUE(particlesOf(b.e).empty()) << prop;
    }
}

// Two runs with the same seed put up the same screen: every emitter throws
// its particles as in the other run, wherever its memory lies; emitters of
// one screen differ from each other, and another run seed changes them.
TEST(Particles, ARunWithAFixedSeedThrowsThemTheSameEveryTime) {
    // The tree is handed a pointer to random, so random is declared first and is destroyed after
    // the tree. A copied Run would still point into the old one.
    struct Run {
        Random random;
        std::unique_ptr<SceneTree> tree;
        std::vector<std::unique_ptr<int>> clutter; // moves later allocations about
        explicit Run(std::uint64_t seed, int clutterCount) {
            // Seeded before the tree exists, so nothing can draw from the generator earlier.
            random.seed(seed);
            for (int i = 0; i < clutterCount; ++i)
                clutter.push_back(std::make_unique<int>(i));
            Services s;
            s.random = &random;
            tree = std::make_unique<SceneTree>(s);
            auto root = std::make_unique<Node>();
            root->setName("Root");
            for (const char* name : {"Smoke", "Sparks"}) {
                auto e = std::make_unique<ParticleEmitter>();
                e->setName(name);
                root->addChild(std::move(e));
            }
            tree->setRoot(std::move(root));
            for (int f = 0; f < 20; ++f)
                tree->frame(1.0 / 60);
        }
        std::vector<Particle> of(const char* name) const {
            return particlesOf(static_cast<const ParticleEmitter&>(*tree->root()->find(name)));
        }
    };
    // Runs a and b share a seed but b makes 37 allocations first, which shifts its memory; other
    // differs from a in the seed alone.
    const Run a(5, 0), b(5, 37), other(6, 0);
    for (const char* name : {"Smoke", "Sparks"}) {
        const auto pa = a.of(name), pb = b.of(name), po = other.of(name);
        // Two empty lists would agree without proving anything, and pa[0] is read below.
        ASSERT_FALSE(pa.empty()) << name;
        ASSERT_EQ(pa.size(), pb.size()) << name;
        for (std::size_t i = 0; i < pa.size(); ++i)
            EXPECT_EQ(pa[i].position, pb[i].position) << name << " particle " << i;
        EXPECT_NE(pa[0].position, po[0].position) << name << ": another seed";
    }
    // The two emitters have the same settings and the same age; only their name and place in the
    // tree differ.
    EXPECT_NE(a.of("Smoke")[0].position, a.of("Sparks")[0].position);
}

} // namespace
} // namespace vantor
