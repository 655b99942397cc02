// vantor_webpack: packs the app's assets for the browser build.
//
//   vantor_webpack --root DIR [--root DIR...] --out FILE.pack [--info FILE.json]
//                  [--lists DIR] [--later SCREEN...] [--icons DIR] [--icon LOGICAL_PATH]
//                  [--rate HZ]
//
// Roots are searched in order, the first holding a path wins (the source
// tree's assets/ before the generated pack, as in the app). Prefabs and
// pictures are copied as they are, and so are MP3 and Ogg Vorbis sounds:
// the page has the browser decode them. Other sounds are decoded here and
// stored, at the mixer's rate and with one channel when both sides are the
// same, as Ogg Vorbis when they last 0.75 s or more, else as 16-bit WAV.
// With --lists (assets/recipes) FILE.pack holds what the main menu's screens
// name, vantor-more.pack what no screen names and no list claims (the code
// picks it by name), and each screen's own files go in a pack of their own
// beside it (vantor-<Screen>.pack), fetched once the main menu is up;
// --info lists them in the order the page fetches them.
// --later Scene/Guide.json puts what only that screen needs (the main menu
// opens it on request) in a pack of its own too.
// --icons writes the install icons (192 and 512 pixels) from a pack picture.

#include "WebPack.hpp"

#include "engine/assets/ImageDecoder.hpp"
#include "engine/assets/SoundDecoder.hpp"

#include <nlohmann/json.hpp>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> readFile(const fs::path& p, bool& ok) {
    std::ifstream in(p, std::ios::binary);
    ok = bool(in);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
}

bool writeFile(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    const fs::path tmp = p.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) return false;
    }
    fs::rename(tmp, p, ec);
    return !ec;
}

// The picture centred on a square of `bg`, scaled to `size` pixels.
bool writeIcon(const vantor::Image& src, int size, const fs::path& out) {
    const int side = std::max(src.width, src.height);
    std::vector<std::uint8_t> square(std::size_t(side) * side * 4);
    for (std::size_t i = 0; i < square.size(); i += 4) { // the app's dark backdrop
        square[i] = 0x10;
        square[i + 1] = 0x12;
        square[i + 2] = 0x1c;
        square[i + 3] = 0xff;
    }
    const int ox = (side - src.width) / 2, oy = (side - src.height) / 2;
    for (int y = 0; y < src.height; ++y) {
        for (int x = 0; x < src.width; ++x) {
            const std::uint8_t* s = &src.rgba[(std::size_t(y) * src.width + x) * 4];
            std::uint8_t* d = &square[(std::size_t(y + oy) * side + (x + ox)) * 4];
            const int a = s[3];
            for (int c = 0; c < 3; ++c)
                d[c] = std::uint8_t((s[c] * a + d[c] * (255 - a)) / 255);
        }
    }
    std::vector<std::uint8_t> scaled(std::size_t(size) * size * 4);
    if (!stbir_resize_uint8(square.data(), side, side, 0, scaled.data(), size, size, 0, 4))
        return false;
    std::error_code ec;
    fs::create_directories(out.parent_path(), ec);
    return stbi_write_png(out.string().c_str(), size, size, 4, scaled.data(), size * 4) != 0;
}

void usage(std::FILE* to) {
    std::fprintf(
        to,
        "usage: vantor_webpack --root DIR [--root DIR...] --out FILE.pack [--info FILE.json]\n"
        "                      [--lists DIR] [--icons DIR] [--icon LOGICAL_PATH] [--rate HZ]\n");
}

} // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> roots;
    fs::path out, info, iconsDir, listsDir;
    std::vector<std::string> later;
    std::vector<std::string> iconCandidates;
    int rate = 48000;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "vantor_webpack: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--root")
            roots.emplace_back(value());
        else if (a == "--out")
            out = value();
        else if (a == "--info")
            info = value();
        else if (a == "--lists")
            listsDir = value();
        else if (a == "--later")
            later.push_back(value());
        else if (a == "--icons")
            iconsDir = value();
        else if (a == "--icon")
            iconCandidates.push_back(value());
        else if (a == "--rate")
            rate = std::atoi(value().c_str());
        else if (a == "--help" || a == "-h") {
            usage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "vantor_webpack: unknown option '%s'\n", a.c_str());
            usage(stderr);
            return 2;
        }
    }
    if (roots.empty() || out.empty() || rate < 8000 || rate > 192000) {
        usage(stderr);
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();

    std::vector<webpack::Entry> entries;
    std::size_t pictures = 0, sounds = 0, soundBytesIn = 0, soundBytesOut = 0;
    int failures = 0;
    for (const auto& [logical, file] : webpack::collect(roots)) {
        const auto t = webpack::treatmentOf(logical);
        if (t == webpack::Treatment::Skip) continue;
        bool ok = false;
        if (t == webpack::Treatment::Copy) {
            auto bytes = readFile(file, ok);
            if (!ok) {
                std::fprintf(stderr, "vantor_webpack: cannot read %s\n", file.c_str());
                ++failures;
                continue;
            }
            if (!logical.ends_with(".json")) ++pictures;
            entries.push_back({logical, std::move(bytes)});
            continue;
        }
        auto snd = vantor::decodeSoundFile(file, rate);
        if (!snd) {
            // The app treats an unreadable sound as silent; so does the web build.
            std::fprintf(stderr, "vantor_webpack: skipping %s: %s\n", logical.c_str(),
                         snd.error().c_str());
            continue;
        }
        std::error_code ec;
        soundBytesIn += std::size_t(fs::file_size(file, ec));
        ++sounds;
        if (t == webpack::Treatment::Compressed) {
            auto bytes = readFile(file, ok);
            if (!ok) {
                ++failures;
                continue;
            }
            soundBytesOut += bytes.size();
            entries.push_back({logical, std::move(bytes)});
            continue;
        }
        // Long sounds go as Ogg Vorbis under their own name (the browser
        // knows a file by its bytes), short ones as WAV.
        auto bytes = snd->duration() >= webpack::kVorbisFromSeconds ? webpack::encodeVorbis(*snd)
                                                                    : std::vector<std::uint8_t>{};
        if (bytes.empty()) bytes = webpack::encodeWav16(*snd);
        soundBytesOut += bytes.size();
        entries.push_back({logical, std::move(bytes)});
    }
    if (failures) return 1;

    // The packs: what the main menu needs, then each screen's own.
    std::map<std::string, std::vector<webpack::Entry>> packs;
    {
        std::vector<std::string> paths;
        std::map<std::string, std::string> prefabs;
        for (const auto& e : entries) {
            paths.push_back(e.path);
            if (e.path.ends_with(".json"))
                prefabs[e.path] = std::string(e.bytes.begin(), e.bytes.end());
        }
        const auto lists = listsDir.empty() ? std::map<std::string, std::vector<std::string>>{}
                                            : webpack::readLists(listsDir);
        const auto plan = webpack::planPacks(paths, prefabs, lists, later);
        for (auto& e : entries)
            packs[plan.packOf.at(e.path)].push_back(std::move(e));
    }
    const auto pack = webpack::writePack(packs["core"]);
    if (!writeFile(out, pack)) {
        std::fprintf(stderr, "vantor_webpack: cannot write %s\n", out.c_str());
        return 1;
    }
    const std::string version = webpack::hashHex(pack);
    nlohmann::json more = nlohmann::json::array();
    std::size_t totalBytes = pack.size();
    // The page fetches them in this order once the main menu is up: what the
    // menus' code names first, then the screens opened on request, then the rest.
    std::vector<std::string> order;
    if (packs.count(webpack::kMorePack)) order.push_back(webpack::kMorePack);
    for (const auto& screen : later)
        if (auto n = fs::path(screen).stem().string(); packs.count(n)) order.push_back(n);
    for (const auto& [name, files] : packs)
        if (name != "core" && std::find(order.begin(), order.end(), name) == order.end())
            order.push_back(name);
    for (const auto& name : order) {
        const auto& files = packs[name];
        const auto bytes = webpack::writePack(files);
        const std::string file = "vantor-" + name + ".pack";
        if (!writeFile(out.parent_path() / file, bytes)) {
            std::fprintf(stderr, "vantor_webpack: cannot write %s\n", file.c_str());
            return 1;
        }
        nlohmann::json paths = nlohmann::json::array();
        for (const auto& e : files)
            paths.push_back(e.path);
        more.push_back({{"name", name},
                        {"file", file},
                        {"version", webpack::hashHex(bytes)},
                        {"bytes", bytes.size()},
                        {"files", paths}});
        totalBytes += bytes.size();
    }
    const auto& entriesCore = packs["core"];

    std::vector<std::string> icons;
    if (!iconsDir.empty()) {
        iconCandidates.push_back("Texture/Menu/Logo.png");
        for (const auto& e : entriesCore)
            if (e.path.starts_with("Texture/Menu/") && e.path.ends_with(".png"))
                iconCandidates.push_back(e.path);
        const webpack::Entry* src = nullptr;
        for (const auto& c : iconCandidates) {
            for (const auto& e : entriesCore)
                if (e.path == c) src = &e;
            if (src) break;
        }
        if (!src) {
            std::fprintf(stderr, "vantor_webpack: no picture for the install icons\n");
            return 1;
        }
        auto img = vantor::decodeImage(src->bytes);
        if (!img) {
            std::fprintf(stderr, "vantor_webpack: cannot decode %s for the icons\n",
                         src->path.c_str());
            return 1;
        }
        for (int size : {192, 512}) {
            const fs::path p = iconsDir / ("icon-" + std::to_string(size) + ".png");
            if (!writeIcon(*img, size, p)) {
                std::fprintf(stderr, "vantor_webpack: cannot write %s\n", p.c_str());
                return 1;
            }
            icons.push_back(p.filename().string());
        }
        std::printf("vantor_webpack: icons from %s\n", src->path.c_str());
    }

    if (!info.empty()) {
        nlohmann::json j{
            {"version", version},   {"bytes", pack.size()}, {"files", entriesCore.size()},
            {"pictures", pictures}, {"sounds", sounds},     {"sampleRate", rate},
            {"icons", icons},       {"packs", more}};
        const std::string text = j.dump(2) + "\n";
        if (!writeFile(info, std::vector<std::uint8_t>(text.begin(), text.end()))) return 1;
    }
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("vantor_webpack: %zu pictures, %zu sounds (%zu KB in, %zu KB shipped); the main "
                "menu's pack %zu KB, %zu more packs, %zu KB in all, %.1f s\n",
                pictures, sounds, soundBytesIn / 1024, soundBytesOut / 1024, pack.size() / 1024,
                more.size(), totalBytes / 1024, secs);
    return 0;
}
