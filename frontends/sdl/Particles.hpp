#pragma once

#include "engine/core/Vec2.hpp"

#include <vector>

namespace vantor {
class ParticleEmitter;
}

namespace vantor::sdl {

/// One live particle of a burst, in the emitter's own units.
struct Particle {
    Vec2 position;
    double scale = 1.0;    ///< times the emitter's particle_scale
    double opacity = 1.0;  ///< fades out over its life
    double rotation = 0.0; ///< degrees
};

/// The particles an emitter shows now. Nothing is simulated: each particle
/// follows a fixed path from its birth, worked out from the burst's
/// elapsed time and seed, so a frame always looks the same for the same
/// emitter state. A one-shot burst throws all its particles at once; a
/// running emitter throws them one after another, each starting again
/// when its life ends, with a fresh direction each time.
std::vector<Particle> particlesOf(const ParticleEmitter& emitter);

} // namespace vantor::sdl
