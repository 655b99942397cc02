#include "engine/assets/ImageDecoder.hpp"

#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

// The one translation unit that holds the picture decoder's code.
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_FAILURE_USERMSG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace vantor {

namespace {

bool sizeIsSane(int w, int h) {
    return w > 0 && h > 0 && std::uint64_t(w) * std::uint64_t(h) <= kMaxImagePixels;
}

} // namespace

Result<Image> decodeImage(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Error{"empty file"};
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max())) return Error{"file too large"};
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int len = int(bytes.size());

    // Look at the header first so that a garbage size never reaches the allocator.
    int w = 0, h = 0, comp = 0;
    if (!stbi_info_from_memory(data, len, &w, &h, &comp))
        return Error{std::string("not a picture (") + stbi_failure_reason() + ")"};
    if (!sizeIsSane(w, h))
        return Error{"picture size " + std::to_string(w) + "x" + std::to_string(h) +
                     " is out of range"};

    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, len, &w, &h, &comp, 4), stbi_image_free);
    if (!pixels) return Error{std::string("cannot decode picture (") + stbi_failure_reason() + ")"};
    if (!sizeIsSane(w, h)) return Error{"picture size is out of range"};

    Image img;
    img.width = w;
    img.height = h;
    const std::size_t n = std::size_t(w) * std::size_t(h) * 4;
    img.rgba.assign(pixels.get(), pixels.get() + n);
    return img;
}

std::optional<std::pair<int, int>> readImageSize(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!f) return std::nullopt;
    int w = 0, h = 0, comp = 0;
    if (!stbi_info_from_file(f.get(), &w, &h, &comp) || !sizeIsSane(w, h)) return std::nullopt;
    return std::pair{w, h};
}

} // namespace vantor
