#pragma once

#include "engine/core/Vec2.hpp"

#include <vector>

namespace vantor {

class ParticleEmitter;

/// One live particle of a burst, in the emitter's own units.
struct Particle {
    Vec2 position;         ///< from the emitter's origin
    double scale = 1.0;    ///< of its sprite, the emitter's particle_scale included
    double opacity = 1.0;  ///< fades out over its life
    double rotation = 0.0; ///< degrees: along its flight
};

/// The particles an emitter shows now. Nothing is simulated: each particle
/// follows a fixed path from its birth, worked out from the burst's
/// elapsed time and seed, so a frame always looks the same for the same
/// emitter state, whoever draws it. A one-shot burst throws all its
/// particles at once; a running emitter throws them one after another over
/// one lifetime, each thrown again when its life ends, with a fresh
/// direction each time. Each leaves within `spread` degrees either side of
/// `direction` at 60 to 100 % of `speed`, falls with `gravity`, stays
/// bright for most of its life and fades out, shrinking to half its size.
std::vector<Particle> particlesOf(const ParticleEmitter& emitter);

} // namespace vantor
