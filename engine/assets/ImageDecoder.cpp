// Pictures are outside input (an asset pack can be replaced by its user), so
// they are read by the maintained, continuously fuzzed libraries: libpng and
// libjpeg-turbo. Sizes are checked from the header before anything is
// allocated.
#include "engine/assets/ImageDecoder.hpp"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include <jpeglib.h>
#include <png.h>

namespace vantor {

namespace {

bool sizeIsSane(std::uint64_t w, std::uint64_t h) {
    return w > 0 && h > 0 && w <= std::uint64_t(std::numeric_limits<int>::max()) &&
           h <= std::uint64_t(std::numeric_limits<int>::max()) && w * h <= kMaxImagePixels;
}

std::string sizeError(std::uint64_t w, std::uint64_t h) {
    return "picture size " + std::to_string(w) + "x" + std::to_string(h) + " is out of range";
}

bool isPng(std::span<const std::uint8_t> b) {
    return b.size() >= 8 && png_sig_cmp(b.data(), 0, 8) == 0;
}

bool isJpeg(std::span<const std::uint8_t> b) {
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

// ----- PNG ---------------------------------------------------------------------

struct PngImage {
    png_image image{};
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image); }
    std::string why() const { return image.message[0] ? image.message : "damaged PNG"; }
};

Result<Image> decodePng(std::span<const std::uint8_t> bytes) {
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()))
        return Error{"damaged PNG (" + png.why() + ")"};
    if (!sizeIsSane(png.image.width, png.image.height))
        return Error{sizeError(png.image.width, png.image.height)};
    png.image.format = PNG_FORMAT_RGBA;
    Image img;
    img.width = int(png.image.width);
    img.height = int(png.image.height);
    img.rgba.resize(PNG_IMAGE_SIZE(png.image));
    if (!png_image_finish_read(&png.image, nullptr, img.rgba.data(), 0, nullptr))
        return Error{"damaged PNG (" + png.why() + ")"};
    return img;
}

// The size from the first chunk alone, which every PNG must begin with.
std::optional<std::pair<int, int>> pngSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 24) return std::nullopt;
    const auto be32 = [&](std::size_t at) {
        return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
               std::uint32_t(bytes[at + 2]) << 8 | std::uint32_t(bytes[at + 3]);
    };
    if (be32(8) != 13 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const std::uint32_t w = be32(16), h = be32(20);
    if (!sizeIsSane(w, h)) return std::nullopt;
    return std::pair{int(w), int(h)};
}

// ----- JPEG --------------------------------------------------------------------
//
// libjpeg reports a fatal error by a long jump back to where the read began.
// Nothing with a destructor is made between the jump's target and the jump:
// the header is read on its own, the picture's memory is made outside, and
// the decoding only writes rows into it.

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void jpegFatal(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->back, 1);
}

// Warnings (a picture cut short, a bad marker) are not fatal: what decodes is kept.
extern "C" void jpegQuiet(j_common_ptr, int) {}

void useOurErrors(jpeg_decompress_struct& cinfo, JpegError& err) {
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFatal;
    err.mgr.emit_message = jpegQuiet;
}

struct JpegHeader {
    bool ok = false;
    std::uint64_t width = 0, height = 0;
    char message[JMSG_LENGTH_MAX] = "";
};

JpegHeader jpegHeader(std::span<const std::uint8_t> bytes) {
    JpegHeader out;
    jpeg_decompress_struct cinfo;
    JpegError err;
    useOurErrors(cinfo, err);
    if (setjmp(err.back)) {
        std::memcpy(out.message, err.message, sizeof out.message);
        jpeg_destroy_decompress(&cinfo);
        return out;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK) {
        out.ok = true;
        out.width = cinfo.image_width;
        out.height = cinfo.image_height;
    }
    jpeg_destroy_decompress(&cinfo);
    return out;
}

// Decodes into `rgba` (width * height * 4 bytes, made by the caller); false
// with `message` filled when the file is damaged beyond reading.
bool jpegPixels(std::span<const std::uint8_t> bytes, std::uint8_t* rgba, std::size_t width,
                std::size_t height, char* message) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    useOurErrors(cinfo, err);
    if (setjmp(err.back)) {
        std::memcpy(message, err.message, JMSG_LENGTH_MAX);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_width != width || cinfo.output_height != height ||
        cinfo.output_components != 4) {
        std::snprintf(message, JMSG_LENGTH_MAX, "its size changed while it was read");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = rgba + std::size_t(cinfo.output_scanline) * width * 4;
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) break; // the rest stays blank
    }
    jpeg_abort_decompress(&cinfo); // rows after a cut are not waited for
    jpeg_destroy_decompress(&cinfo);
    return true;
}

Result<Image> decodeJpeg(std::span<const std::uint8_t> bytes) {
    const JpegHeader head = jpegHeader(bytes);
    if (!head.ok) return Error{std::string("damaged JPEG (") + head.message + ")"};
    if (!sizeIsSane(head.width, head.height)) return Error{sizeError(head.width, head.height)};
    Image img;
    img.width = int(head.width);
    img.height = int(head.height);
    img.rgba.assign(std::size_t(head.width) * std::size_t(head.height) * 4, 0);
    char message[JMSG_LENGTH_MAX] = "";
    if (!jpegPixels(bytes, img.rgba.data(), head.width, head.height, message))
        return Error{std::string("damaged JPEG (") + message + ")"};
    return img;
}

} // namespace

Result<Image> decodeImage(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Error{"empty file"};
    if (isPng(bytes)) return decodePng(bytes);
    if (isJpeg(bytes)) return decodeJpeg(bytes);
    return Error{"not a picture (neither PNG nor JPEG)"};
}

std::optional<std::pair<int, int>> imageSizeOf(std::span<const std::uint8_t> bytes) {
    if (isPng(bytes)) return pngSize(bytes);
    if (!isJpeg(bytes)) return std::nullopt;
    const JpegHeader head = jpegHeader(bytes);
    if (!head.ok || !sizeIsSane(head.width, head.height)) return std::nullopt;
    return std::pair{int(head.width), int(head.height)};
}

} // namespace vantor
