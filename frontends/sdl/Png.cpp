/*
 * Turns pixels into a PNG in memory, then writes that to disk in one go. Both writePng overloads
 * reject empty input and pass unpadded 8-bit rows to encode: the frame after unpacking its words
 * to RGB, the picture's RGBA bytes as they are.
 */
#include "frontends/sdl/Png.hpp"

#include <fstream>
#include <vector>

// Our own copy of the encoder, kept private to this file so it cannot clash
// with another one linked into the same program.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace vantor::sdl {

namespace {

Result<void> encode(const std::filesystem::path& file, int w, int h, int channels,
                    const std::uint8_t* data) {
    // Collected in memory first, so a failed encoding leaves a file already at that path
    // untouched.
    std::vector<std::uint8_t> bytes;
    auto sink = [](void* ctx, void* chunk, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(ctx);
        const auto* b = static_cast<const std::uint8_t*>(chunk);
        out->insert(out->end(), b, b + size);
    };
    if (!stbi_write_png_to_func(sink, &bytes, w, h, channels, data, w * channels))
        return Error{file.string() + ": the picture could not be encoded"};
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    if (!f) return Error{"cannot write " + file.string()};
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk may only show in the check after it;
    // the destructor would swallow that error.
    f.close();
    if (!f) return Error{"cannot write " + file.string()};
    return {};
}

} // namespace

Result<void> writePng(const std::filesystem::path& file, const PixelBuffer& frame) {
    if (frame.width <= 0 || frame.height <= 0) return Error{file.string() + ": nothing to write"};
    std::vector<std::uint8_t> rgb(std::size_t(frame.width) * frame.height * 3);
    std::uint8_t* o = rgb.data();
    // The top byte is dropped: 0xFF102030 becomes 0x10, 0x20, 0x30. Needs exactly width × height
    // pixels, as PixelBuffer::resize leaves them.
    for (std::uint32_t p : frame.pixels) {
        o[0] = std::uint8_t(p >> 16);
        o[1] = std::uint8_t(p >> 8);
        o[2] = std::uint8_t(p);
        o += 3;
    }
    return encode(file, frame.width, frame.height, 3, rgb.data());
}

Result<void> writePng(const std::filesystem::path& file, const Image& picture) {
    // A 2 × 2 picture needs 16 bytes; any beyond that are ignored.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() < std::size_t(picture.width) * picture.height * 4)
        return Error{file.string() + ": nothing to write"};
    return encode(file, picture.width, picture.height, 4, picture.rgba.data());
}

} // namespace vantor::sdl
