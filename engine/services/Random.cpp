#include "engine/services/Random.hpp"

#include <chrono>
#include <cmath>
#include <utility>

namespace vantor {

namespace {

std::uint64_t defaultClock() {
    // Two runs started in the same nanosecond of wall time are unlikely; the
    // monotonic reading separates them anyway when the wall clock is coarse.
    const auto wall = std::chrono::system_clock::now().time_since_epoch();
    const auto mono = std::chrono::steady_clock::now().time_since_epoch();
    const auto wallNs = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count());
    const auto monoNs = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(mono).count());
    return wallNs ^ (monoNs * 0x9E3779B97F4A7C15ull);
}

} // namespace

Random::Random(Clock clock) : m_engine(0), m_clock(std::move(clock)) {
    if (!m_clock) m_clock = defaultClock;
}

void Random::seed(std::uint64_t s) {
    m_seed = s;
    m_engine.seed(s);
}

void Random::seedFromClock() {
    seed(m_clock());
}

std::int64_t Random::integer(std::int64_t lo, std::int64_t hi) {
    if (hi < lo) std::swap(lo, hi);
    // Work in unsigned arithmetic so that the full 64-bit range cannot overflow.
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    if (span == UINT64_MAX) return static_cast<std::int64_t>(next());
    const std::uint64_t n = span + 1;
    // Drawing r % n is only fair if r is taken from a whole number of
    // copies of 0..n-1; the 2^64 mod n lowest values are thrown back.
    const std::uint64_t reject = (0 - n) % n;
    std::uint64_t r = next();
    while (r < reject)
        r = next();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + r % n);
}

double Random::real01() {
    // The top 53 bits fill a double's mantissa exactly: 2^53 evenly spaced values.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double Random::real(double lo, double hi) {
    if (hi < lo) std::swap(lo, hi);
    if (!(hi > lo)) return lo; // equal ends, or not numbers at all
    const double u = real01();
    const double width = hi - lo;
    // A range wider than the largest double still has a finite blend.
    const double v = std::isfinite(width) ? lo + width * u : lo * (1 - u) + hi * u;
    // Rounding can land on hi itself when the range is wide or far from 0.
    return v < hi ? v : std::nextafter(hi, lo);
}

} // namespace vantor
