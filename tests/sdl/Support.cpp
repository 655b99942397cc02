/*
 * Builds a throw-away asset root for the desktop tests. The check scene is copied from the test
 * data, and its pictures are painted by functions called once per pixel, whose packed colours are
 * split into an Image's bytes and encoded by writePng.
 */
#include "Support.hpp"

#include "frontends/sdl/Png.hpp"

#include <vector>

namespace vantor::sdl::check {

bool writeRgbaPng(const std::filesystem::path& file, int w, int h,
                  const std::function<std::uint32_t(int, int)>& rgbaAt) {
    Image picture{w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = rgbaAt(x, y);
            std::uint8_t* p = picture.rgba.data() + (std::size_t(y) * w + x) * 4;
            // The colour is 0xRRGGBBAA, red in the top byte: 0xFF00FFFF becomes the bytes FF 00 FF
            // FF, opaque magenta.
            p[0] = std::uint8_t(c >> 24);
            p[1] = std::uint8_t(c >> 16);
            p[2] = std::uint8_t(c >> 8);
            p[3] = std::uint8_t(c);
        }
    std::filesystem::create_directories(file.parent_path());
    return bool(writePng(file, picture));
}

std::filesystem::path makeCheckAssets(const std::string& tag) {
    auto root = freshDir(tag);
    std::filesystem::create_directories(root / "Scene");
    std::filesystem::copy_file(std::filesystem::path(VANTOR_SDL_TEST_DATA) / "Scene" /
                                   "Desktop_Check.json",
                               root / "Scene" / "Desktop_Check.json");
    writeRgbaPng(root / "Texture/Check/Face.png", 240, 120,
                 [](int x, int) { return x < 120 ? 0xFF00FFFFu : 0x00FFFFFFu; });
    writeRgbaPng(root / "Texture/Check/Bar.png", 400, 60, [](int, int) { return 0xFFFFFFFFu; });
    writeRgbaPng(root / "Texture/Check/Dot.png", 16, 16, [](int x, int y) {
        const int dx = x - 8, dy = y - 8;
        // Outside the disc alpha is 0. On the middle row dx = 6 gives 36 and is drawn, dx = 7
        // gives 49 and is not, so the disc spans x = 2 to 14.
        return dx * dx + dy * dy < 49 ? 0xFFFFFFFFu : 0xFFFFFF00u;
    });
    return root;
}

} // namespace vantor::sdl::check
