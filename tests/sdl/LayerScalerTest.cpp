// The window's copies of big pictures at their size on the screen: made
// once a picture holds one size, one copy per part of a picture, and let go
// of with the picture.
#include "frontends/sdl/LayerScaler.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace vantor::sdl {
namespace {

std::shared_ptr<const Texture> grey(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(std::size_t(w) * h * 4, 200);
    return std::make_shared<const Texture>(Texture::fromImage(img));
}

// Asks for the copy at `size` each frame until it comes (a few seconds at most).
const Texture* waitFor(LayerScaler& scaler, const Texture* source, int size) {
    for (int i = 0; i < 3000; ++i) {
        if (const Texture* t = scaler.scaled(source, 0, 0, 512, 512, size, size)) return t;
        scaler.endFrame([](const Texture*) { return true; });
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return nullptr;
}

TEST(LayerScaler, AZoomIsDrawnAsItIsUntilItHoldsOneSizeThenFromOneCopy) {
    LayerScaler scaler;
    const auto source = grey(512, 512);
    // Growing every frame: no copy is worth making.
    for (int size = 300; size < 340; ++size) {
        EXPECT_EQ(scaler.scaled(source.get(), 0, 0, 512, 512, size, size), nullptr);
        scaler.endFrame([](const Texture*) { return true; });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(scaler.bytes(), 0u) << "nothing made while the size kept changing";

    // Held at one size: its copy comes, at that size.
    const Texture* held = waitFor(scaler, source.get(), 400);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->width, 400);
    EXPECT_EQ(held->height, 400);

    // A new size replaces the old copy instead of joining it.
    const std::size_t oneCopy = scaler.bytes();
    EXPECT_EQ(scaler.scaled(source.get(), 0, 0, 512, 512, 256, 256), nullptr)
        << "the copy at the old size is not drawn at the new one";
    // Drawn earlier in this frame (the same part shown twice at two sizes), the
    // old copy stays whole until the frame ends.
    EXPECT_EQ(held->width, 400);
    EXPECT_NEAR(double(held->texels[std::size_t(200) * 400 + 200] >> 24), 200, 1);
    scaler.endFrame([](const Texture*) { return true; });
    const Texture* smaller = waitFor(scaler, source.get(), 256);
    ASSERT_NE(smaller, nullptr);
    EXPECT_EQ(smaller->width, 256);
    EXPECT_EQ(scaler.copies(), 1u);
    EXPECT_LT(scaler.bytes(), oneCopy);

    // The picture goes: its copy with it.
    scaler.endFrame([](const Texture*) { return false; });
    EXPECT_EQ(scaler.copies(), 0u);
    EXPECT_EQ(scaler.bytes(), 0u);
}

TEST(LayerScaler, APictureNotHeldBySharedPointerIsNeverCopied) {
    // The copy being made holds its source; one that cannot be held (a
    // picture on the stack) is drawn as it is.
    LayerScaler scaler;
    Image img;
    img.width = img.height = 512;
    img.rgba.assign(std::size_t(512) * 512 * 4, 90);
    const Texture source = Texture::fromImage(img);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(scaler.scaled(&source, 0, 0, 512, 512, 300, 300), nullptr);
        scaler.endFrame([](const Texture*) { return true; });
    }
}

} // namespace
} // namespace vantor::sdl
