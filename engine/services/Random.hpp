#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace vantor {

/// The app's pseudo-random numbers. The same seed gives the same numbers on
/// every platform and standard library: the generator's sequence is fixed by
/// the language, and the mapping to ranges is our own.
class Random {
  public:
    /// Where seedFromClock() takes its seed; tests give a fixed one.
    using Clock = std::function<std::uint64_t()>;

    /// Starts with seed 0 until someone seeds it; the default clock mixes the
    /// wall clock and the monotonic clock in nanoseconds.
    explicit Random(Clock clock = {});

    void seed(std::uint64_t s);
    /// Seeds with the clock's current reading, exactly as seed(clock()) would.
    void seedFromClock();
    /// The seed in use, so a run can be repeated.
    std::uint64_t currentSeed() const { return m_seed; }

    /// 64 raw bits.
    std::uint64_t next() { return m_engine(); }
    /// A whole number from lo to hi, both included, every one equally likely.
    /// A reversed range is taken the right way round.
    std::int64_t integer(std::int64_t lo, std::int64_t hi);
    /// A real from lo up to but not including hi (lo itself when they are
    /// equal); a reversed range is taken the right way round.
    double real(double lo, double hi);
    /// A real in [0, 1).
    double real01();

  private:
    std::mt19937_64 m_engine;
    std::uint64_t m_seed = 0;
    Clock m_clock;
};

} // namespace vantor
