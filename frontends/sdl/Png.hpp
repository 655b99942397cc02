#pragma once

#include "engine/assets/Image.hpp"
#include "engine/core/Result.hpp"
#include "frontends/sdl/Rasterizer.hpp"

#include <filesystem>

namespace vantor::sdl {

/// Writes a frame as an 8-bit RGB PNG; an error names the file.
Result<void> writePng(const std::filesystem::path& file, const PixelBuffer& frame);
/// Writes a picture with its alpha as an 8-bit RGBA PNG.
Result<void> writePng(const std::filesystem::path& file, const Image& picture);

} // namespace vantor::sdl
