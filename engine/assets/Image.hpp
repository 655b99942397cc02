#pragma once

#include <cstdint>
#include <vector>

namespace vantor {

/// A decoded picture: 8-bit RGBA, row-major, top row first, not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

} // namespace vantor
