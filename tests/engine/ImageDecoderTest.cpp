// Pictures from outside: the shapes of PNG and JPEG files a replaced asset
// pack may hold, well-formed and not. None may crash the reader or make it
// allocate what a header claims; the well-formed ones decode to their pixels.

#include "engine/assets/ImageDecoder.hpp"

#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using vantor::decodeImage;
using vantor::imageSizeOf;

std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

void append(void* ctx, void* data, int size) {
    static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), std::size_t(size));
}

std::string png(int w, int h, int comp, std::uint8_t value) {
    std::vector<std::uint8_t> px(std::size_t(w * h * comp), value);
    std::string out;
    stbi_write_png_to_func(append, &out, w, h, comp, px.data(), w * comp);
    return out;
}

std::string jpg(int w, int h) {
    std::vector<std::uint8_t> px(std::size_t(w * h * 3), 128);
    std::string out;
    stbi_write_jpg_to_func(append, &out, w, h, 3, px.data(), 90);
    return out;
}

std::uint32_t crc32(const std::string& s) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : s) {
        c ^= b;
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

std::string be32(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A chunk with its length and checksum, as a PNG holds it.
std::string chunk(const std::string& type, const std::string& data) {
    return be32(std::uint32_t(data.size())) + type + data + be32(crc32(type + data));
}

// The same PNG with an empty IDAT chunk before its first one: legal.
std::string withEmptyFirstIdat(std::string p) {
    const auto at = p.find("IDAT") - 4;
    p.insert(at, chunk("IDAT", ""));
    return p;
}

// The PNG's header claiming another size (checksum fixed, so only the size is wrong).
std::string withSize(std::string p, std::uint32_t w, std::uint32_t h) {
    std::string ihdr = p.substr(16, 13);
    ihdr.replace(0, 8, be32(w) + be32(h));
    p.replace(8, 25, chunk("IHDR", ihdr));
    return p;
}

// A JPEG whose first Huffman table claims 512 symbols.
std::string hugeTable(std::string j) {
    const auto dht = j.find("\xFF\xC4");
    for (int k = 0; k < 16; ++k)
        j[dht + 5 + std::size_t(k)] = char(0x20);
    return j;
}

TEST(ImageDecoder, WellFormedPicturesDecodeToTheirPixels) {
    struct Case {
        const char* what;
        std::string bytes;
        int w, h;
        std::uint8_t red, alpha;
    } cases[] = {
        {"RGBA PNG", png(5, 3, 4, 200), 5, 3, 200, 200},
        {"RGB PNG", png(4, 4, 3, 90), 4, 4, 90, 255},
        {"grey PNG", png(3, 2, 1, 17), 3, 2, 17, 255},
        {"grey and alpha PNG", png(2, 2, 2, 60), 2, 2, 60, 60},
        {"PNG whose first IDAT chunk is empty", withEmptyFirstIdat(png(6, 6, 4, 33)), 6, 6, 33, 33},
        {"JPEG", jpg(16, 8), 16, 8, 128, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto img = decodeImage(bytesOf(c.bytes));
        ASSERT_TRUE(img) << img.error();
        EXPECT_EQ(img->width, c.w);
        EXPECT_EQ(img->height, c.h);
        ASSERT_EQ(img->rgba.size(), std::size_t(c.w * c.h * 4));
        EXPECT_NEAR(img->rgba[0], c.red, 2);
        EXPECT_EQ(img->rgba[3], c.alpha);
        EXPECT_EQ(imageSizeOf(bytesOf(c.bytes)), (std::pair{c.w, c.h}));
    }
}

TEST(ImageDecoder, DamagedAndHostilePicturesAreRefusedWithAReason) {
    const std::string p = png(8, 8, 4, 200);
    const std::string j = jpg(16, 16);
    std::string flipped = p;
    flipped[p.find("IDAT") + 6] ^= 0x55; // inside the compressed data: its checksum no longer fits
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"empty", "", "empty"},
        {"text", "hello, world", "not a picture"},
        {"PNG signature only", p.substr(0, 8), "PNG"},
        {"PNG cut in its data", p.substr(0, p.size() - 20), "PNG"},
        {"PNG with damaged data", flipped, "PNG"},
        {"PNG claiming 100000 x 100000", withSize(p, 100000, 100000), "out of range"},
        {"PNG claiming 0 x 8", withSize(p, 0, 8), "PNG"},
        {"JPEG start only", "\xFF\xD8\xFF", "JPEG"},
        {"JPEG with a Huffman table of 512 symbols", hugeTable(j), "JPEG"},
        {"the same after one fill byte", "\xFF" + hugeTable(j), "not a picture"},
        {"JPEG header cut short", j.substr(0, 40), "JPEG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto img = decodeImage(bytesOf(c.bytes));
        ASSERT_FALSE(img) << "decoded " << img->width << "x" << img->height;
        EXPECT_NE(img.error().find(c.says), std::string::npos) << img.error();
    }
    EXPECT_FALSE(imageSizeOf(bytesOf(withSize(p, 100000, 100000))));
}

TEST(ImageDecoder, AJpegCutShortGivesWhatDecodesBeforeTheCut) {
    // Grey on top, a busy pattern below, so that most of the file is picture data.
    const int w = 256, h = 256;
    std::vector<std::uint8_t> px(std::size_t(w * h * 3), 128);
    for (std::size_t i = std::size_t(w * 8 * 3); i < px.size(); ++i)
        px[i] = std::uint8_t(i * 2654435761u >> 24);
    std::string j;
    stbi_write_jpg_to_func(append, &j, w, h, 3, px.data(), 90);
    auto img = decodeImage(bytesOf(j.substr(0, j.size() / 2)));
    ASSERT_TRUE(img) << img.error();
    EXPECT_EQ(img->width, w);
    EXPECT_NEAR(img->rgba[0], 128, 3) << "the first rows are there";
}

} // namespace
