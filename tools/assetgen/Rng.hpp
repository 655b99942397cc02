#pragma once

#include <cstdint>

namespace assetgen {

/// Deterministic pseudo-random numbers (xorshift32), seeded from the recipe, so a
/// pack comes out the same on every machine.
class Rng {
  public:
    explicit Rng(uint32_t seed) : m_s(seed ? seed : 0x9e3779b9u) {}
    uint32_t next() {
        m_s ^= m_s << 13;
        m_s ^= m_s >> 17;
        m_s ^= m_s << 5;
        return m_s;
    }
    double uniform() { return (next() >> 8) * (1.0 / 16777216.0); } ///< [0, 1)
    double range(double a, double b) { return a + (b - a) * uniform(); }
    double bipolar() { return uniform() * 2.0 - 1.0; } ///< [-1, 1)

  private:
    uint32_t m_s;
};

} // namespace assetgen
