#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace vantor {

/// Whether two names are the same text. Names of elements, properties and
/// kinds are short, and looking them up is most of building a screen: they
/// are compared in place, a word or two at a time, rather than by a call.
inline bool sameName(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n < 8) {
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    if (n <= 16) {
        // The first eight bytes and the last eight, overlapping when shorter.
        std::uint64_t a0, b0, a1, b1;
        std::memcpy(&a0, a.data(), 8);
        std::memcpy(&b0, b.data(), 8);
        std::memcpy(&a1, a.data() + n - 8, 8);
        std::memcpy(&b1, b.data() + n - 8, 8);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    return std::memcmp(a.data(), b.data(), n) == 0;
}

} // namespace vantor
