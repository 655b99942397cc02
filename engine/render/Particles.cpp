/*
 * Works out a burst's particles directly from the emitter's state, keeping nothing between calls.
 * Birth time and life number give a particle's age; a hash of seed, index and life number gives
 * its direction, speed and size.
 */
#include "engine/render/Particles.hpp"

#include "engine/scene/Button.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vantor {

namespace {

// A well-mixed number in [0, 1) for one particle of one life.
double unit(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    // Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
    return static_cast<double>(x >> 11) * (1.0 / 9007199254740992.0);
}

} // namespace

std::vector<Particle> particlesOf(const ParticleEmitter& e) {
    std::vector<Particle> out;
    const int amount = std::clamp(e.amount(), 0, 4096);
    const double life = e.lifetime();
    const double t = e.elapsed();
    if (!e.emitting() || amount == 0 || !(life > 0) || !(t >= 0) || !std::isfinite(t)) return out;
    out.reserve(std::size_t(amount));
    const double deg = std::numbers::pi / 180.0;
    const Vec2 g = e.gravity();
    for (int i = 0; i < amount; ++i) {
        // Birth of this particle's first life, and which life it is in now.
        const double first = e.oneShot() ? 0.0 : life * i / amount;
        if (t < first) continue;
        const double since = t - first;
        const double cycle = e.oneShot() ? 0.0 : std::floor(since / life);
        const double age = since - cycle * life;
        // Ends one-shot particles, whose cycle stays 0.
        if (age >= life) continue;
        // The cycle is part of the key, so a new life draws new numbers.
        const std::uint64_t key = (std::uint64_t(e.seed()) << 32) ^
                                  (std::uint64_t(i) * 0x100000001B3ull) ^
                                  (static_cast<std::uint64_t>(cycle) * 0xC2B2AE3D27D4EB4Full);
        const double r1 = unit(key), r2 = unit(key + 1), r3 = unit(key + 2);
        const double angle = (e.direction() + (2 * r1 - 1) * e.spread()) * deg;
        const double speed = e.speed() * (0.6 + 0.4 * r2);
        const Vec2 v{std::cos(angle) * speed, std::sin(angle) * speed};
        const Vec2 now = v + g * age;
        const double k = age / life;
        Particle p;
        p.position = v * age + g * (0.5 * age * age);
        p.opacity = 1.0 - k * k;
        p.scale = e.particleScale() * (0.7 + 0.3 * r3) * (1.0 - 0.5 * k);
        // atan2 is skipped for a particle at rest, which has no heading.
        p.rotation = now.x == 0 && now.y == 0 ? 0.0 : std::atan2(now.y, now.x) / deg;
        out.push_back(p);
    }
    return out;
}

} // namespace vantor
