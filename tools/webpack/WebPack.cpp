#include "WebPack.hpp"

#include "engine/assets/AssetStore.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

namespace fs = std::filesystem;

namespace webpack {

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
std::uint32_t get32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

} // namespace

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

vantor::Result<std::vector<Entry>> readPack(std::span<const std::uint8_t> pack) {
    if (pack.size() < 8 || std::memcmp(pack.data(), "VPAK", 4) != 0)
        return vantor::Error{"not a web pack"};
    const std::uint32_t indexLen = get32(pack.data() + 4);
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
        if (!f.is_object() || !f.contains("path") || !f["path"].is_string() ||
            !f.contains("offset") || !f["offset"].is_number_unsigned() || !f.contains("size") ||
            !f["size"].is_number_unsigned())
            return vantor::Error{"web pack index has a bad entry"};
        const auto off = f["offset"].get<std::uint64_t>();
        const auto size = f["size"].get<std::uint64_t>();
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

std::vector<std::uint8_t> encodeWav16(const vantor::SoundBuffer& sound) {
    const std::size_t frames = sound.frames();
    bool mono = true;
    for (std::size_t i = 0; i < frames && mono; ++i)
        mono = sound.samples[2 * i] == sound.samples[2 * i + 1];
    const std::uint16_t channels = mono ? 1 : 2;
    const std::uint32_t dataBytes = std::uint32_t(frames * channels * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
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
            const float s = std::clamp(sound.samples[2 * i + c], -1.0f, 1.0f);
            put16(out, std::uint16_t(std::int16_t(std::lrint(s * 32767.0f))));
        }
    }
    return out;
}

Treatment treatmentOf(const std::string& logicalPath) {
    const auto dot = logicalPath.rfind('.');
    if (dot == std::string::npos) return Treatment::Skip;
    const std::string ext = lower(logicalPath.substr(dot + 1));
    if (ext == "json" || ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "ttf" ||
        ext == "txt")
        return Treatment::Copy;
    if (ext == "mp3" || ext == "wav" || ext == "ogg" || ext == "flac") return Treatment::Sound;
    return Treatment::Skip;
}

std::vector<std::pair<std::string, fs::path>> collect(const std::vector<fs::path>& roots) {
    std::map<std::string, fs::path> found;
    for (const auto& root : roots) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (!name.empty() && name[0] == '.') {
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
