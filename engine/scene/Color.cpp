/*
 * Converts colours between hex text and four channels held as fractions of 255, with parse()
 * reading the text and hex() writing it back in lower case.
 */
#include "engine/scene/Color.hpp"

#include <cmath>
#include <cstdio>

namespace vantor {

std::optional<Color> Color::parse(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned x = 0;
        for (int k = 0; k < 2; ++k) {
            char c = hex[i * 2 + k];
            x <<= 4;
            if (c >= '0' && c <= '9')
                x |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                x |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                x |= unsigned(c - 'A' + 10);
            else
                return std::nullopt;
        }
        v[i] = x;
    }
    return Color{v[0] / 255.0, v[1] / 255.0, v[2] / 255.0, v[3] / 255.0};
}

std::string Color::hex() const {
    // Clamping comes before rounding, since a channel above 1 could need three hex digits; 0.5
    // becomes 127.5, rounds to 128 and prints as 80.
    auto q = [](double c) {
        return static_cast<unsigned>(std::lround(std::fmin(1.0, std::fmax(0.0, c)) * 255));
    };
    char buf[16];
    if (q(a) == 255)
        std::snprintf(buf, sizeof buf, "%02x%02x%02x", q(r), q(g), q(b));
    else
        std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", q(r), q(g), q(b), q(a));
    return buf;
}

} // namespace vantor
