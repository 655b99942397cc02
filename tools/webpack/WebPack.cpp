/*
 * Finds asset files, sorts them into named packs, encodes their sounds and joins the bytes into
 * one indexed blob that can be split again. The logical path, a file's path relative to its asset
 * root, ties the steps together: collect makes it, treatmentOf and planPacks decide by it, and the
 * pack index stores it. The functions keep no state between calls; what one finds reaches another
 * through its arguments. Both sound encoders share the test that folds a stereo sound with equal
 * sides to one channel.
 */
#include "WebPack.hpp"

#include "engine/assets/AssetStore.hpp"

#include <nlohmann/json.hpp>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace webpack {

namespace {

// Lowest byte first, whatever the host's order: 0x01020304 goes out as 04 03 02 01. The pack
// header and the WAV fields both rely on this.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
// Undoes put32. The caller must have four bytes at p. Each byte is widened before its shift,
// because a plain byte would become a signed int and 0x80 << 24 does not fit one.
std::uint32_t get32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::string lower(std::string s) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char above 127 can be.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

} // namespace

// Layout: the tag VPAK, the index length in four bytes, the JSON index, then the files' bytes back
// to back. Offsets count from the end of the index, so its own length doesn't change them: files
// of 5 and 3 bytes get offsets 0 and 5. Both loops must walk the entries in the same order.
std::vector<std::uint8_t> writePack(const std::vector<Entry>& entries) {
    nlohmann::json files = nlohmann::json::array();
    std::uint64_t offset = 0;
    for (const auto& e : entries) {
        files.push_back({{"path", e.path}, {"offset", offset}, {"size", e.bytes.size()}});
        offset += e.bytes.size();
    }
    const std::string index = nlohmann::json{{"version", 1}, {"files", files}}.dump();
    std::vector<std::uint8_t> out{'V', 'P', 'A', 'K'};
    put32(out, std::uint32_t(index.size()));
    out.insert(out.end(), index.begin(), index.end());
    for (const auto& e : entries)
        out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    return out;
}

// Reads what writePack makes. One bad entry fails the whole pack, so a caller gets all the entries
// or an error. The bytes are copied out, so the entries don't depend on the span afterwards.
vantor::Result<std::vector<Entry>> readPack(std::span<const std::uint8_t> pack) {
    if (pack.size() < 8 || std::memcmp(pack.data(), "VPAK", 4) != 0)
        return vantor::Error{"not a web pack"};
    const std::uint32_t indexLen = get32(pack.data() + 4);
    // The size check above makes sure that this subtraction can't wrap.
    if (indexLen > pack.size() - 8) return vantor::Error{"web pack index runs past the end"};
    const auto index =
        nlohmann::json::parse(pack.begin() + 8, pack.begin() + 8 + indexLen, nullptr, false);
    if (index.is_discarded() || !index.is_object() || !index.contains("files") ||
        !index["files"].is_array())
        return vantor::Error{"web pack index is not valid"};
    const std::size_t dataStart = 8 + std::size_t(indexLen);
    const std::size_t dataLen = pack.size() - dataStart;
    std::vector<Entry> out;
    for (const auto& f : index["files"]) {
        // The unsigned test turns away negative and fractional numbers before they are converted
        // below.
        if (!f.is_object() || !f.contains("path") || !f["path"].is_string() ||
            !f.contains("offset") || !f["offset"].is_number_unsigned() || !f.contains("size") ||
            !f["size"].is_number_unsigned())
            return vantor::Error{"web pack index has a bad entry"};
        const auto off = f["offset"].get<std::uint64_t>();
        const auto size = f["size"].get<std::uint64_t>();
        // Compared by subtraction because off + size could wrap round in 64 bits. With 8 data
        // bytes, offset 6 and size 3 fail, as 3 > 2; an empty file at offset 8 passes.
        if (off > dataLen || size > dataLen - off)
            return vantor::Error{"web pack entry runs past the end"};
        const std::string path = f["path"].get<std::string>();
        if (!vantor::AssetStore::isValidLogicalPath(path))
            return vantor::Error{"web pack entry has a bad path '" + path + "'"};
        const auto* p = pack.data() + dataStart + off;
        out.push_back(Entry{path, std::vector<std::uint8_t>(p, p + size)});
    }
    return out;
}

namespace {

// A side of a frame, of a mono sound or a stereo one.
float sideOf(const vantor::SoundBuffer& sound, std::size_t frame, int side) {
    return sound.channels == 1 ? sound.samples[frame]
                               : sound.samples[2 * frame + std::size_t(side)];
}

// A mono sound, or a stereo one whose two sides are the same.
bool playsAsMono(const vantor::SoundBuffer& sound) {
    if (sound.channels == 1) return true;
    const std::size_t frames = sound.frames();
    // The samples must be exactly equal; the first differing frame settles it. A stereo sound with
    // no frames counts as mono.
    for (std::size_t i = 0; i < frames; ++i)
        if (sound.samples[2 * i] != sound.samples[2 * i + 1]) return false;
    return true;
}

} // namespace

// Writes a 44-byte header, then 16-bit samples with the channels interleaved. 100 frames of true
// stereo make 400 data bytes, a RIFF size of 436 and 444 bytes in all.
std::vector<std::uint8_t> encodeWav16(const vantor::SoundBuffer& sound) {
    const std::size_t frames = sound.frames();
    const bool mono = playsAsMono(sound);
    const std::uint16_t channels = mono ? 1 : 2;
    const std::uint32_t dataBytes = std::uint32_t(frames * channels * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out the tag and the size field itself, hence 36 and not 44.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1); // integer PCM
    put16(out, channels);
    put32(out, std::uint32_t(sound.sampleRate));
    put32(out, std::uint32_t(sound.sampleRate) * channels * 2);
    put16(out, std::uint16_t(channels * 2));
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    for (std::size_t i = 0; i < frames; ++i) {
        for (std::uint16_t c = 0; c < channels; ++c) {
            // Clamped before scaling, since 1.5 would become about 49150 and not fit 16 bits. Full
            // scale is 32767 both ways, so -1 becomes -32767. A folded stereo sound is read from
            // side 0.
            const float s = std::clamp(sideOf(sound, i, c), -1.0f, 1.0f);
            put16(out, std::uint16_t(std::int16_t(std::lrint(s * 32767.0f))));
        }
    }
    return out;
}

namespace {

// libsndfile writing into memory.
struct Sink {
    std::vector<std::uint8_t> bytes;
    // The position shared by reads, writes and seeks. A seek may leave it past the end of bytes.
    sf_count_t at = 0;
};
sf_count_t sinkLength(void* user) {
    return sf_count_t(static_cast<Sink*>(user)->bytes.size());
}
sf_count_t sinkSeek(sf_count_t offset, int whence, void* user) {
    auto* s = static_cast<Sink*>(user);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? s->at : sinkLength(user);
    // Held at zero from below but not at the end; a later write there fills the gap with zeros.
    s->at = std::max<sf_count_t>(0, base + offset);
    return s->at;
}
sf_count_t sinkRead(void* ptr, sf_count_t count, void* user) {
    auto* s = static_cast<Sink*>(user);
    const sf_count_t n = std::max<sf_count_t>(0, std::min(count, sinkLength(user) - s->at));
    std::memcpy(ptr, s->bytes.data() + s->at, std::size_t(n));
    s->at += n;
    return n;
}
sf_count_t sinkWrite(const void* ptr, sf_count_t count, void* user) {
    auto* s = static_cast<Sink*>(user);
    // Grows but never shrinks, so going back to overwrite earlier bytes keeps what follows. With
    // 10 bytes and the position at 8, writing 4 makes 12.
    if (std::size_t(s->at + count) > s->bytes.size()) s->bytes.resize(std::size_t(s->at + count));
    std::memcpy(s->bytes.data() + s->at, ptr, std::size_t(count));
    s->at += count;
    return count;
}
sf_count_t sinkTell(void* user) {
    return static_cast<Sink*>(user)->at;
}

} // namespace

// Returns an empty vector if the encoder can't be opened or takes fewer frames than given.
std::vector<std::uint8_t> encodeVorbis(const vantor::SoundBuffer& sound, double quality) {
    const std::size_t frames = sound.frames();
    const bool mono = playsAsMono(sound);
    SF_INFO info{};
    info.samplerate = sound.sampleRate;
    info.channels = mono ? 1 : 2;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SF_VIRTUAL_IO io{sinkLength, sinkSeek, sinkRead, sinkWrite, sinkTell};
    Sink sink;
    SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &sink);
    if (!sf) return {};
    // Has to come before the first samples are written, as the encoder is set up then.
    sf_command(sf, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    std::vector<float> one;
    const float* data = sound.samples.data();
    // The library expects as many channels as info declares, so equal sides are thinned to one
    // sample per frame first.
    if (mono && sound.channels != 1) {
        one.resize(frames);
        for (std::size_t i = 0; i < frames; ++i)
            one[i] = sound.samples[2 * i];
        data = one.data();
    }
    const bool ok = sf_writef_float(sf, data, sf_count_t(frames)) == sf_count_t(frames);
    // Closing writes out the last of the stream into sink, so the bytes are complete only after
    // this and must not be taken earlier.
    sf_close(sf);
    if (!ok) return {};
    return std::move(sink.bytes);
}

// Goes by the text after the last dot, in any case: "a/B.PNG" is copied. A dot in a folder name
// alone, as in "a.b/c", gives the extension "b/c" and is skipped.
Treatment treatmentOf(const std::string& logicalPath) {
    const auto dot = logicalPath.rfind('.');
    if (dot == std::string::npos) return Treatment::Skip;
    const std::string ext = lower(logicalPath.substr(dot + 1));
    if (ext == "json" || ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "ttf" ||
        ext == "txt")
        return Treatment::Copy;
    if (ext == "mp3" || ext == "ogg") return Treatment::Compressed;
    if (ext == "wav" || ext == "flac") return Treatment::Sound;
    return Treatment::Skip;
}

// Earlier roots win when two hold the same logical path, and a root that is no folder is passed
// over. The map makes the result sorted by logical path, whatever order the disk gives.
std::vector<std::pair<std::string, fs::path>> collect(const std::vector<fs::path>& roots) {
    std::map<std::string, fs::path> found;
    for (const auto& root : roots) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (!name.empty() && name[0] == '.') {
                // Without this the walk would still go down into the hidden folder on the next
                // increment.
                if (it->is_directory()) it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file()) continue;
            const std::string logical = fs::relative(it->path(), root).generic_string();
            if (logical.starts_with("recipes/")) continue;
            if (!vantor::AssetStore::isValidLogicalPath(logical)) continue;
            found.emplace(logical, it->path()); // an earlier root keeps its file
        }
    }
    return {found.begin(), found.end()};
}

namespace {

// Every string in a prefab's text that names a file of the set, a screen
// ("Scene/Spark") by its file.
void namedFiles(const nlohmann::json& j, const std::set<std::string>& files,
                std::vector<std::string>& out) {
    // One string may match both ways. Object keys are not looked at, just values. Repeats are left
    // in; the caller's walk drops them.
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (files.count(s)) out.push_back(s);
        if (files.count(s + ".json")) out.push_back(s + ".json");
    } else if (j.is_structured()) {
        for (const auto& v : j)
            namedFiles(v, files, out);
    }
}

} // namespace

// Gives each path one pack by the first rule that fits: core, then a later screen's pack, then the
// lists. Lists matter just for files that no screen walked here reaches.
PackPlan planPacks(const std::vector<std::string>& paths,
                   const std::map<std::string, std::string>& prefabText,
                   const std::map<std::string, std::vector<std::string>>& lists,
                   const std::vector<std::string>& later, const std::string& mainScreen) {
    const std::set<std::string> files(paths.begin(), paths.end());
    // What a screen reaches, through the screens it names, short of `stop`.
    auto reach = [&](const std::string& from, const std::set<std::string>& stop) {
        std::set<std::string> seen;
        std::vector<std::string> todo{from};
        while (!todo.empty()) {
            const std::string p = todo.back();
            todo.pop_back();
            // The insert comes last so that stopped or unknown paths stay out of seen. It also
            // ends cycles: two screens naming each other are each opened once.
            if (!files.count(p) || stop.count(p) || !seen.insert(p).second) continue;
            auto text = prefabText.find(p);
            if (text == prefabText.end()) continue;
            const auto j = nlohmann::json::parse(text->second, nullptr, false);
            if (!j.is_discarded()) namedFiles(j, files, todo);
        }
        return seen;
    };
    const std::set<std::string> laterSet(later.begin(), later.end());
    // Stops at the later screens, so a main screen that names one doesn't draw its pictures into
    // core.
    const std::set<std::string> core = reach(mainScreen, laterSet);
    std::map<std::string, std::string> laterOf;
    for (const auto& screen : later) {
        const std::string name = fs::path(screen).stem().string();
        // No stops here: a later screen is followed to the end, and what core already has is left
        // out. When two later screens share a file, emplace leaves it with the first in the order
        // of later.
        for (const auto& p : reach(screen, {}))
            if (!core.count(p)) laterOf.emplace(p, name);
    }
    std::map<std::string, std::vector<std::string>> claims;
    for (const auto& [name, listed] : lists)
        for (const auto& p : listed)
            if (files.count(p)) claims[p].push_back(name);
    PackPlan plan;
    for (const auto& p : paths) {
        auto c = claims.find(p);
        // JSON goes to core even when just a later screen reaches it. A picture reached from the
        // later screen "Scene/Spark.json" but not from the main one goes to "Spark", even if a
        // list names it.
        if (core.count(p) || p.ends_with(".json"))
            plan.packOf[p] = "core";
        else if (auto l = laterOf.find(p); l != laterOf.end())
            plan.packOf[p] = l->second;
        else if (c == claims.end())
            plan.packOf[p] = kMorePack;
        else
            plan.packOf[p] = c->second.size() == 1 ? c->second.front() : "shared";
    }
    return plan;
}

// Each list is named after its file, so "ui.tsv" becomes "ui". A folder that can't be opened gives
// no lists.
std::map<std::string, std::vector<std::string>> readLists(const fs::path& dir) {
    std::map<std::string, std::vector<std::string>> lists;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (e.path().extension() != ".tsv" || e.path().filename() == "assets.tsv") continue;
        std::ifstream in(e.path());
        auto& list = lists[e.path().stem().string()];
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            // Keeps the text before the first tab; a line with no tab is taken whole.
            const std::string path = line.substr(0, line.find('\t'));
            if (!path.empty()) list.push_back(path);
        }
    }
    return lists;
}

// 64-bit FNV-1a: each byte is mixed in before the multiply, which wraps on purpose. Swapping the
// two steps would change the names it yields. Zero padding keeps the result at 16 digits, and buf
// has one more for the terminator.
std::string hashHex(std::span<const std::uint8_t> bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::uint8_t b : bytes) {
        h ^= b;
        h *= 0x100000001b3ull;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

} // namespace webpack
