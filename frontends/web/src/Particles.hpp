#pragma once

// Where the particles of an emitter are at its current time: pure math on
// the emitter's properties and seed, no drawing, so any renderer can use it
// and a frame always shows the same particles for the same state.

#include "engine/core/Vec2.hpp"
#include "engine/scene/Button.hpp"

#include <cmath>
#include <cstdint>

namespace vantor::web {

/// Radius in local units of a particle drawn without a picture.
inline constexpr double kDotRadius = 8.0;

struct Particle {
    Vec2 position;       ///< in the emitter's own units, from its origin
    double rotation = 0; ///< degrees: along the particle's flight
    double scale = 1;
    double alpha = 1;
};

/// 0..1 from a seed, a particle and its lap (a small integer hash).
inline double particleNoise(std::uint32_t seed, std::uint32_t index, std::uint32_t lap,
                            std::uint32_t salt) {
    std::uint32_t h = seed ^ (index * 0x9E3779B1u) ^ (lap * 0x85EBCA77u) ^ (salt * 0xC2B2AE3Du);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return double(h) / 4294967296.0;
}

/// Calls `f(Particle)` for each live particle. A one-shot emitter throws all
/// of them at once when its burst starts; a running one throws them evenly
/// over one lifetime, each thrown again when its life ends. Each lives
/// `lifetime` seconds, leaves at `speed` (±20 %) within `spread` degrees either
/// side of `direction`, falls with `gravity`, and fades and shrinks to half
/// its size by the end of its life. An emitter that is not emitting shows none.
template <class F> void forEachParticle(const ParticleEmitter& e, F&& f) {
    const double life = e.lifetime();
    if (!e.emitting() || life <= 0 || e.amount() <= 0) return;
    const double t = e.elapsed();
    const int n = e.amount();
    for (int i = 0; i < n; ++i) {
        double age;
        std::uint32_t lap = 0;
        if (e.oneShot()) {
            age = t;
        } else {
            const double born = life * i / n;
            if (t < born) continue;
            const double since = t - born;
            lap = std::uint32_t(std::floor(since / life));
            age = since - lap * life;
        }
        if (age < 0 || age >= life) continue;
        const double u = particleNoise(e.seed(), std::uint32_t(i), lap, 1);
        const double v = particleNoise(e.seed(), std::uint32_t(i), lap, 2);
        const double angle = (e.direction() + (2 * u - 1) * e.spread()) * M_PI / 180.0;
        const double speed = e.speed() * (0.8 + 0.4 * v);
        const Vec2 vel{std::cos(angle) * speed, std::sin(angle) * speed};
        const Vec2 g = e.gravity();
        Particle p;
        p.position = {vel.x * age + 0.5 * g.x * age * age, vel.y * age + 0.5 * g.y * age * age};
        const Vec2 now{vel.x + g.x * age, vel.y + g.y * age};
        p.rotation = std::atan2(now.y, now.x) * 180.0 / M_PI;
        const double k = age / life;
        p.alpha = 1.0 - k;
        p.scale = e.particleScale() * (1.0 - 0.5 * k);
        f(p);
    }
}

} // namespace vantor::web
