#pragma once
// Shared by the desktop tests: a throw-away asset root holding the check
// screen and the pictures it shows, and pixel helpers.

#include "engine/assets/Image.hpp"
#include "engine/assets/ImageDecoder.hpp"
#include "engine/runner/Runner.hpp"
#include "frontends/sdl/Rasterizer.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace vantor::sdl::check {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool near(Rgb o, int tolerance = 8) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
               std::abs(b - o.b) <= tolerance;
    }
};

inline Rgb rgb(std::uint32_t argb) {
    return {int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF)};
}
inline Rgb at(const PixelBuffer& f, int x, int y) {
    return rgb(f.at(x, y));
}
inline Rgb at(const Image& img, int x, int y) {
    const std::uint8_t* p = img.rgba.data() + (std::size_t(y) * img.width + x) * 4;
    return {p[0], p[1], p[2]};
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBackground{0x14, 0x14, 0x1C};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kCyan{0, 255, 255};

inline std::ostream& operator<<(std::ostream& o, Rgb c) {
    return o << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

/// Writes straight RGBA as a PNG (the tests' own pictures).
bool writeRgbaPng(const std::filesystem::path& file, int w, int h,
                  const std::function<std::uint32_t(int x, int y)>& rgbaAt);

/// Removes the test's directories when the test program ends, unless
/// VANTOR_KEEP_TEST_FILES=1 asks to keep them for a look.
struct TempDirs {
    std::vector<std::filesystem::path> dirs;
    ~TempDirs() {
        const char* keep = std::getenv("VANTOR_KEEP_TEST_FILES");
        if (keep && std::string(keep) == "1") return;
        std::error_code ec;
        for (const auto& d : dirs)
            std::filesystem::remove_all(d, ec);
    }
};
inline TempDirs& tempDirs() {
    static TempDirs t;
    return t;
}

/// A fresh directory under the system's temporary one.
inline std::filesystem::path freshDir(const std::string& tag) {
    static int counter = 0;
    auto dir =
        std::filesystem::temp_directory_path() /
        ("vantor-sdl-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    tempDirs().dirs.push_back(dir);
    return dir;
}

/// An asset root with Scene/Desktop_Check.json and its pictures:
/// Texture/Check/Face.png (240×120, left half magenta, right half cyan),
/// Texture/Check/Bar.png (400×60 white), Texture/Check/Dot.png (16×16
/// white disc on nothing).
std::filesystem::path makeCheckAssets(const std::string& tag);

/// The check screen of `assets` as the desktop tests run it: its data in the
/// asset root's own folder, a fixed seed.
inline RunOptions checkRunOptions(const std::filesystem::path& assets) {
    RunOptions opts;
    opts.root = "Desktop_Check";
    opts.assets = assets;
    opts.dataDir = assets / "data";
    opts.seed = 1;
    return opts;
}

/// A headless app on the check screen of `assets`, still to be booted.
inline std::unique_ptr<HeadlessApp> headlessCheckApp(const std::filesystem::path& assets,
                                                     std::ostream& out) {
    RunOptions opts = checkRunOptions(assets);
    opts.headless = true;
    return std::make_unique<HeadlessApp>(opts, out, AppHooks{});
}

inline std::optional<Image> readPng(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    if (!f) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)),
                                    std::istreambuf_iterator<char>());
    auto img = decodeImage(bytes);
    if (!img) return std::nullopt;
    return std::move(*img);
}

} // namespace vantor::sdl::check
