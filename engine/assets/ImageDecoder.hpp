#pragma once

#include "engine/assets/Image.hpp"
#include "engine/core/Result.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace vantor {

/// Largest picture we decode (width * height); a bigger header is taken for garbage.
inline constexpr std::uint64_t kMaxImagePixels = std::uint64_t(1) << 26;

/// Decodes PNG or JPEG bytes (recognised by content) to RGBA.
Result<Image> decodeImage(std::span<const std::uint8_t> bytes);

/// Width and height from a picture's header, without decoding the picture.
std::optional<std::pair<int, int>> imageSizeOf(std::span<const std::uint8_t> bytes);

} // namespace vantor
