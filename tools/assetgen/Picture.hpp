#pragma once

#include "Recipe.hpp"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace assetgen {

/// A drawn picture: straight (not premultiplied) RGBA, row by row.
struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

/// Draws the recipe's picture in memory.
Result<Image> drawPicture(const Recipe& r);

/// Draws the recipe's picture and writes it as PNG (with alpha) or JPG (opaque).
Result<void> renderPicture(const Recipe& r, const std::filesystem::path& file);

} // namespace assetgen
