#include "engine/core/SameName.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace vantor;

// Names of every length around the word-sized compares, equal, of another
// length, or differing in a single byte at each place, give what a plain
// compare of the texts gives.
TEST(SameName, AgreesWithAPlainCompareAtEveryLengthAndPlace) {
    for (std::size_t n = 0; n <= 40; ++n) {
        std::string a;
        for (std::size_t i = 0; i < n; ++i)
            a += char('A' + i % 26);
        const std::string copy = a;
        EXPECT_TRUE(sameName(a, copy)) << n;
        EXPECT_FALSE(sameName(a, copy + "x")) << n;
        if (n > 0) {
            EXPECT_FALSE(sameName(a, copy.substr(0, n - 1))) << n;
        }
        for (std::size_t at = 0; at < n; ++at)
            for (char c : {'a', '\0', '\x80'}) {
                std::string b = a;
                b[at] = c;
                EXPECT_EQ(sameName(a, b), a == b) << n << " at " << at;
            }
    }
}
