/*
 * Feeds raw bytes to the engine's text parsers and media decoders, and checks what comes back.
 * Input that a reader refuses simply ends the call, while a result that breaks an expectation goes
 * through require, which aborts the process. byName turns a target's name into its function for
 * callers that pick one at run time. The screen target keeps state between calls: one asset store
 * and a one-time registration, both set up on first use, so that later inputs pay only for their
 * own parsing.
 */
#include "tests/fuzz/Targets.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/assets/ImageDecoder.hpp"
#include "engine/assets/SoundDecoder.hpp"
#include "engine/prefab/Prefab.hpp"
#include "engine/runner/Runner.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/services/ConfigFile.hpp"
#include "script/App.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace vantor::fuzz {

namespace {

// A view, not a copy: it is valid only as long as the caller's bytes are, and it carries no
// terminating zero.
std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A promise the reader broke: stop here so that the fuzzer keeps the input.
void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
    std::abort();
}

// Built on the first call and kept until the process ends, so a long run does not set up a store
// for each input.
AssetStore& store() {
    static AssetStore s(AssetStore::defaultRoots());
    return s;
}

} // namespace

void prefab(const std::uint8_t* data, std::size_t size) {
    // A static initialiser runs once per process, so the kinds and scripts are registered before
    // the first parse and not a second time on later inputs.
    static const bool ready = [] {
        registerEngineKinds();
        app::registerAppScripts();
        return true;
    }();
    (void)ready;
    Services services;
    services.assets = &store();
    SceneTree tree(services);
    auto built = PrefabLoader(store()).fromText(text(data, size), "Scene/Fuzz.json");
    if (!built) {
        // Being refused is a normal outcome for random bytes; only a refusal with an empty message
        // counts as a finding.
        require(!built.error().empty(), "a refused screen says why");
        return;
    }
    tree.setRoot(std::move(*built));
    // Three frames advance the tree by 0.05 s, enough to run start-up and per-frame code on
    // whatever was built.
    for (int i = 0; i < 3; ++i)
        tree.frame(1.0 / 60.0);
    (void)tree.drawList();
}

void settings(const std::uint8_t* data, std::size_t size) {
    const ConfigFile doc = ConfigFile::parse(text(data, size));
    const std::string once = doc.serialize();
    const ConfigFile back = ConfigFile::parse(once);
    // The first parse is compared with the second, not the raw input with the output, so the first
    // write may tidy the text as long as nothing parsed is lost.
    require(back.sections() == doc.sections(), "the same sections after a round trip");
    for (const auto& section : doc.sections()) {
        require(back.keys(section) == doc.keys(section), "the same keys after a round trip");
        for (const auto& key : doc.keys(section)) {
            const auto a = doc.get(section, key), b = back.get(section, key);
            // Both values are tested for presence before either is dereferenced.
            require(a && b && a->type() == b->type(), "the same types after a round trip");
            require(a->toDisplayString() == b->toDisplayString(), "the same values");
        }
    }
    require(back.serialize() == once, "a second round trip changes nothing");
    // A change rewrites one line and reads back.
    ConfigFile changed = doc;
    // set may refuse, and then there is nothing to read back.
    if (changed.set("system", "vibration", true))
        require(ConfigFile::parse(changed.serialize()).get("system", "vibration") == Value(true),
                "a set value reads back");
}

void script(const std::uint8_t* data, std::size_t size) {
    RunOptions o;
    o.headless = true;
    o.root = VANTOR_FUZZ_DATA "/Stage.json";
    o.seed = 1;
    o.ads = "scripted";
    o.dataDir = "/nonexistent-vantor-fuzz";
    std::ostringstream out;
    HeadlessApp app(o, out, {});
    if (!app.boot()) return;
    // Lines that would run for minutes are left out: the reader's limits
    // are checked by the tests; here the lines' meaning is.
    std::istringstream in{std::string(text(data, size))};
    std::string line;
    int number = 0;
    // number goes up only in the runLine call below, so skipped lines do not count toward the 200.
    while (std::getline(in, line) && number < 200) {
        auto w = splitWords(line.substr(0, line.find('#')));
        if (w.size() >= 2 && (w[0] == "frames" || w[0] == "wait")) {
            const double v = std::strtod(w[1].c_str(), nullptr);
            // Written as a negated comparison so that "nan" is skipped too: no comparison with NaN
            // holds. "frames 300" still runs, "frames 301" does not.
            if (!(v <= (w[0] == "frames" ? 300.0 : 5.0))) continue;
        }
        if (w.size() >= 1 && w[0] == "shot") continue;
        if (!app.runner().runLine(line, ++number)) break;
    }
}

void image(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    auto img = decodeImage(bytes);
    // Asked before the early return, so the header reader also sees the input that the decoder
    // refuses.
    auto header = imageSizeOf(bytes);
    if (!img) return;
    require(img->width > 0 && img->height > 0, "a decoded picture has a size");
    // Widened before multiplying, so the product is not worked out in int; a 2 by 3 picture needs
    // 24 bytes.
    require(img->rgba.size() == std::size_t(img->width) * std::size_t(img->height) * 4,
            "a decoded picture has all its pixels");
    require(header && header->first == img->width && header->second == img->height,
            "the header gives the decoded size");
}

void sound(const std::uint8_t* data, std::size_t size) {
    // The decoder reads files; an anonymous in-memory one stands in.
    const int fd = ::memfd_create("vantor-fuzz-sound", MFD_CLOEXEC);
    if (fd < 0) return;
    // write may take fewer bytes than offered, so the loop goes on from done; if it fails, the
    // decoder gets the part already written.
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0) break;
        done += std::size_t(n);
    }
    // Opening this path gives a fresh file offset at the start, so fd needs no rewind, but it must
    // stay open until the decoder has returned.
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    auto r = decodeSoundFile(path, 48000);
    ::close(fd);
    if (!r) return;
    require(r->channels == 1 || r->channels == 2, "mono or stereo");
    // The channel count is known to be 1 or 2 by now, so the remainder never divides by zero.
    require(!r->samples.empty() && r->samples.size() % std::size_t(r->channels) == 0,
            "whole frames");
    // One second of slack is allowed above the decoder's own limit, counted at the 48000 rate
    // asked for.
    require(double(r->frames()) <= (kMaxSoundSeconds + 1) * 48000, "within the limit");
    for (float v : r->samples)
        require(std::isfinite(v) && v >= -1.0f && v <= 1.0f, "samples within full scale");
}

// Names match exactly. A regression folder whose name has no line here fails the regression test,
// so a new target needs one.
Target byName(std::string_view name) {
    if (name == "prefab") return prefab;
    if (name == "settings") return settings;
    if (name == "script") return script;
    if (name == "image") return image;
    if (name == "sound") return sound;
    return nullptr;
}

} // namespace vantor::fuzz
