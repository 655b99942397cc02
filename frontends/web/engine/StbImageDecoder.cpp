// The browser build's picture decoder: the single-header one, for the pack's own
// pictures (the native build reads pictures with libpng and libjpeg-turbo).
#include "engine/assets/ImageDecoder.hpp"

#include <cstring>
#include <limits>
#include <memory>

// The one translation unit that holds the picture decoder's code. Only the
// two formats the app's pictures come in are compiled in.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_LINEAR
#define STBI_FAILURE_USERMSG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace vantor {

namespace {

bool sizeIsSane(int w, int h) {
    return w > 0 && h > 0 && std::uint64_t(w) * std::uint64_t(h) <= kMaxImagePixels;
}

// Whatever is not a PNG may be read as a JPEG: the decoder skips fill bytes
// before the start marker, so the tables are checked for everything else.
bool isJpeg(std::span<const std::uint8_t> b) {
    static const std::uint8_t png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return !(b.size() >= 8 && std::memcmp(b.data(), png, 8) == 0);
}

// The JPEG decoder we build on trusts the symbol counts of a Huffman table
// (DHT) and writes past its 256-entry arrays when they add up to more. Every
// table it reads follows the bytes FF C4, so look at each place those bytes
// occur, read the tables there the way the decoder would, and refuse the file
// if any is too big. This errs on the safe side: a match inside other data is
// checked too.
bool jpegTablesAreSane(std::span<const std::uint8_t> b) {
    auto at = [&](std::size_t k) -> int {
        return k < b.size() ? b[k] : 0;
    }; // zeros past the end, as the decoder reads
    for (std::size_t p = 0; p + 1 < b.size(); ++p) {
        if (b[p] != 0xFF || b[p + 1] != 0xC4) continue;
        std::size_t t = p + 2;
        long left = long(at(t) << 8 | at(t + 1)) - 2;
        t += 2;
        while (left > 0) {
            const int q = at(t);
            if ((q >> 4) > 1 || (q & 15) > 3) break; // the decoder stops here
            long n = 0;
            for (std::size_t k = 1; k <= 16; ++k)
                n += at(t + k);
            if (n > 256) return false;
            t += 17 + std::size_t(n);
            left -= 17 + n;
        }
    }
    return true;
}

} // namespace

Result<Image> decodeImage(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Error{"empty file"};
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max())) return Error{"file too large"};
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int len = int(bytes.size());

    if (isJpeg(bytes) && !jpegTablesAreSane(bytes))
        return Error{"damaged JPEG (bad Huffman table)"};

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

std::optional<std::pair<int, int>> imageSizeOf(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > std::size_t(std::numeric_limits<int>::max()))
        return std::nullopt;
    // The header reader goes through the same tables as the decoder.
    if (isJpeg(bytes) && !jpegTablesAreSane(bytes)) return std::nullopt;
    int w = 0, h = 0, comp = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()),
                               &w, &h, &comp) ||
        !sizeIsSane(w, h))
        return std::nullopt;
    return std::pair{w, h};
}

} // namespace vantor
