// Labels' texts as the desktop makes them: straight from SDL_ttf's surface
// into premultiplied texels, on any thread.
#include "frontends/sdl/TextRenderer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace vantor::sdl {
namespace {

// What a text looked like made the long way: SDL_ttf's surface converted to
// straight RGBA bytes, then premultiplied as a decoded picture is.
Texture theLongWay(const TextRenderer::Request& r) {
    TTF_Font* f = TTF_OpenFont(TextRenderer::fontFile(r.face)->c_str(), r.pixelSize);
    if (!f) return Texture();
    // Alignment is a setting of the font, so it has to be in place before the text is rendered; it
    // shows only where there is more than one line.
    TTF_SetFontWrappedAlign(f, r.align == TextRenderer::Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                               : r.align == TextRenderer::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                       : TTF_WRAPPED_ALIGN_LEFT);
    // A wrap width of 0 breaks lines at newlines only. With white as the colour, the glyphs'
    // coverage ends up in the alpha channel alone.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(
        f, r.text.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(r.wrapPixels));
    TTF_CloseFont(f);
    if (!s) return Texture();
    // ABGR8888 names a packed 32-bit value; on a little-endian machine its bytes lie in memory as
    // R, G, B, A, the order Image holds.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    Image img;
    img.width = rgba->w;
    img.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        // A surface's pitch may be larger than width * 4, so rows are copied one at a time and the
        // padding is left behind.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        img.rgba.insert(img.rgba.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return Texture::fromImage(img);
}

using Align = TextRenderer::Align;
using Face = TextRenderer::Face;

TEST(Text, IsTheSameTexelsAsTheSurfaceConvertedThePicturesWay) {
    TextRenderer text;
    if (!text.available()) GTEST_SKIP() << "the DejaVu fonts are not installed";
    const TextRenderer::Request cases[] = {
        {"DEVELOPER MENU", 40, 667, Align::Center, Face::Sans},
        {"Opens a screen straight away. Back or Esc closes it and returns here.", 19, 300,
         Align::Left, Face::Sans},
        {"two lines\nof which the second is longer", 27, 400, Align::Right, Face::Sans},
        {"Ünïcødé — ½ · ✓", 17, 0, Align::Left, Face::Sans},
        {"tiny", 1, 0, Align::Left, Face::Sans}, // held to the smallest size drawn
        {"fps 59.9  pictures 12", 16, 0, Align::Left, Face::Mono},
        {"W", 400, 0, Align::Center, Face::Sans},
    };
    for (const auto& r : cases) {
        SCOPED_TRACE(r.text + " at " + std::to_string(r.pixelSize));
        const auto made = text.make(r);
        ASSERT_TRUE(made);
        const Texture want = theLongWay(r);
        // theLongWay gives an empty texture when the font or the rendering fails, so a width of 0
        // means there is nothing to compare with.
        ASSERT_GT(want.width, 0);
        EXPECT_EQ(made->width, want.width);
        EXPECT_EQ(made->height, want.height);
        EXPECT_EQ(made->opaque, want.opaque);
        EXPECT_EQ(made->texels, want.texels);
    }
    EXPECT_EQ(text.make({"", 20, 0, Align::Left, Face::Sans}), nullptr) << "no text, nothing";
}

TEST(Text, IsMadeTheSameOnManyThreadsAtOnce) {
    TextRenderer text;
    if (!text.available()) GTEST_SKIP() << "the DejaVu fonts are not installed";
    // Sizes no thread has opened yet, so the fonts are opened while others
    // draw with theirs.
    std::vector<TextRenderer::Request> requests;
    // Label i gets size 12 + i, so the 24 requests use sizes 12 to 35 and no two share one.
    for (int i = 0; i < 24; ++i)
        requests.emplace_back("label " + std::to_string(i), 12 + i, 0, Align::Left, Face::Sans);
    // Sized before the threads start: each thread writes only its own elements and the vector
    // never reallocates, so no lock is needed.
    std::vector<std::shared_ptr<const Texture>> made(requests.size());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Thread t takes every fourth request starting at t: thread 1 makes 1, 5, 9 and so on
            // up to 21.
            for (std::size_t i = std::size_t(t); i < requests.size(); i += 4)
                made[i] = text.make(requests[i]);
        });
    // The results may be read only after every thread has been joined.
    for (auto& t : threads)
        t.join();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(requests[i].text);
        ASSERT_TRUE(made[i]);
        // The same request is made once more on this thread, with no others running, as the
        // reference.
        EXPECT_EQ(made[i]->texels, text.make(requests[i])->texels);
    }
}

} // namespace
} // namespace vantor::sdl
