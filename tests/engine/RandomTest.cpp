/*
 * Checks the random number service through its public calls: exact values for known seeds, the
 * range and evenness of integers and reals, and seeding from a clock handed in by the caller. Each
 * test seeds its own generators before the first draw, so a statistical check gives the same
 * result on each run. Draws from one generator are a single sequence, so adding, removing or
 * reordering calls changes the values that follow.
 */
#include "engine/services/Random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using namespace vantor;

namespace {
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
} // namespace

// These numbers must come out the same on every platform and standard
// library; a recorded run replayed with --seed depends on it.
TEST(Random, AFixedSeedGivesFixedNumbers) {
    Random r;
    r.seed(20240611);
    // The twelve small draws, the full-range integer and the real come from one generator in this
    // order, so the last two values hold only after exactly these earlier draws.
    std::vector<std::int64_t> outfits;
    for (int i = 0; i < 12; ++i)
        outfits.push_back(r.integer(1, 8));
    EXPECT_EQ(outfits, (std::vector<std::int64_t>{6, 1, 2, 8, 5, 6, 1, 3, 2, 2, 5, 3}));
    EXPECT_EQ(r.integer(kMin, kMax), -4385454531168387832);
    EXPECT_EQ(r.real(-1.0, 1.0), -0.32783683832057076);

    // The generator under the mapping is the standard one, fixed by the language.
    Random fresh;
    // 5489 is the default seed of std::mt19937_64, and the C++ standard fixes its 10000th output.
    // The loop throws away 9999 values so that the next call returns that one.
    fresh.seed(5489);
    for (int i = 1; i < 10000; ++i)
        fresh.next();
    EXPECT_EQ(fresh.next(), 9981545732273789042ull);
}

TEST(Random, ReseedingRepeatsTheSequence) {
    Random a, b;
    a.seed(7);
    b.seed(8);
    std::vector<std::int64_t> first, other;
    for (int i = 0; i < 50; ++i)
        first.push_back(a.integer(0, 1000));
    for (int i = 0; i < 50; ++i)
        other.push_back(b.integer(0, 1000));
    EXPECT_NE(first, other);
    a.seed(7);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(a.integer(0, 1000), first[i]) << i;
    EXPECT_EQ(a.currentSeed(), 7u);
}

TEST(Random, IntegersStayInRangeAndReachBothEnds) {
    struct Case {
        std::int64_t lo, hi;
    } cases[] = {
        {1, 8}, {0, 0}, {-3, 3}, {5, 1}, {kMax - 1, kMax}, {kMin, kMin + 2}, {kMin, kMax},
    };
    Random r;
    r.seed(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
        const std::int64_t lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
        bool sawLo = false, sawHi = false;
        for (int i = 0; i < 2000; ++i) {
            std::int64_t v = r.integer(c.lo, c.hi);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            sawLo |= v == lo;
            sawHi |= v == hi;
        }
        // Subtracting as unsigned avoids signed overflow: kMin..kMax gives 2^64 - 1. Only narrow
        // ranges must show both ends, since 2000 draws cannot be expected to hit the ends of a
        // huge one.
        if (static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) < 100) {
            EXPECT_TRUE(sawLo);
            EXPECT_TRUE(sawHi);
        }
    }
}

TEST(Random, WholeNumbersAreEquallyLikely) {
    Random r;
    r.seed(99);
    std::array<int, 8> counts{};
    const int draws = 80000;
    for (int i = 0; i < draws; ++i)
        ++counts[static_cast<std::size_t>(r.integer(1, 8) - 1)];
    for (int c : counts)
        EXPECT_NEAR(c, draws / 8, draws / 8 / 20);

    // A range of three quarters of 2^64 is where taking the raw bits modulo
    // the range would show: its lowest third would come up half the time.
    const std::int64_t hi = (std::int64_t{1} << 62) - 1; // kMin .. hi holds 3 * 2^62 numbers
    // This is -2^62, so the lowest third is kMin up to -2^62 - 1. A share near 0.33 passes, and
    // the 0.5 of a plain modulo is far outside the 0.02 margin.
    const std::int64_t firstThird = kMin + (std::int64_t{1} << 62);
    int low = 0;
    const int wide = 30000;
    for (int i = 0; i < wide; ++i)
        low += r.integer(kMin, hi) < firstThird;
    EXPECT_NEAR(static_cast<double>(low) / wide, 1.0 / 3.0, 0.02);
}

TEST(Random, RealsStayInTheirHalfOpenRange) {
    struct Case {
        // Near 1e15 doubles are 0.125 apart, so that row has only 16 steps and rounding could
        // easily land on hi. In the last row hi - lo itself overflows to infinity.
        double lo, hi;
    } cases[] = {
        {0.0, 1.0},
        {-5.0, 5.0},
        {3.0, -3.0},
        {1e15, 1e15 + 2},
        {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()},
    };
    Random r;
    r.seed(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
        const double lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
        double sum = 0;
        for (int i = 0; i < 5000; ++i) {
            double v = r.real(c.lo, c.hi);
            ASSERT_TRUE(std::isfinite(v));
            ASSERT_GE(v, lo);
            ASSERT_LT(v, hi);
            sum += (v / 2 - lo / 2) / 5000; // halves keep the widest range finite
        }
        // The sum is the mean of the halved offsets from lo. For 0..1 it should be near 0.25,
        // within 0.025.
        EXPECT_NEAR(sum, (hi / 2 - lo / 2) / 2, (hi / 2 - lo / 2) * 0.05);
    }
    // With equal ends the half-open range is empty, and the shared bound is returned.
    EXPECT_EQ(r.real(2.5, 2.5), 2.5);
}

TEST(Random, SeedFromClockUsesTheGivenClock) {
    std::uint64_t ticks = 1000;
    // Each reading returns the tick and then advances it. The later seed of 1001 therefore also
    // shows that the draws in between never read the clock.
    Random clocked([&] { return ticks++; });
    clocked.seedFromClock();
    EXPECT_EQ(clocked.currentSeed(), 1000u);

    Random plain;
    plain.seed(1000);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(clocked.integer(0, 99), plain.integer(0, 99));

    clocked.seedFromClock(); // the clock has moved on: a different run
    EXPECT_EQ(clocked.currentSeed(), 1001u);
}
