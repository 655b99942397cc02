/*
 * Stores synthesized audio on disk through libsndfile. writeSound turns the recipe's file type
 * into a format, writes all frames in one call and closes the file. An Ogg file is then read back
 * and rewritten with a serial taken from the recipe's seed, which has to wait until closing has
 * completed the file. renderSound runs synthesis first and writes nothing if that fails.
 */
#include "Sound.hpp"

#include <sndfile.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace assetgen {

namespace {

// Ogg's checksum works from the highest bit down, starts at 0 and has no final inversion, so the
// common zip CRC-32 cannot replace it. The table is built on the first call.
uint32_t oggCrc(const uint8_t* data, size_t n) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = (r << 1) ^ ((r & 0x80000000u) ? 0x04c11db7u : 0);
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xff];
    return crc;
}

// libsndfile gives every Ogg stream a random serial number, so two builds of the same
// sound would differ byte for byte. Stamp a fixed serial into each page (and fix the
// page checksums) to keep the pack reproducible.
Result<void> fixOggSerial(const std::filesystem::path& file, uint32_t serial) {
    std::vector<uint8_t> bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    size_t at = 0;
    // A page has 27 fixed bytes, then a table of segment sizes, then the segments. With sizes 255
    // and 40 the page is 27 + 2 + 295 = 324 bytes long.
    while (at + 27 <= bytes.size()) {
        uint8_t* page = bytes.data() + at;
        if (page[0] != 'O' || page[1] != 'g' || page[2] != 'g' || page[3] != 'S')
            return Error{file.string() + ": not an Ogg page at byte " + std::to_string(at)};
        const size_t segments = page[26];
        if (at + 27 + segments > bytes.size()) break;
        size_t length = 27 + segments;
        for (size_t i = 0; i < segments; ++i)
            length += page[27 + i];
        if (at + length > bytes.size()) break;
        // The serial is stored lowest byte first. The checksum field must be zero while the
        // checksum is computed.
        for (int i = 0; i < 4; ++i) {
            page[14 + i] = uint8_t(serial >> (8 * i));
            page[22 + i] = 0;
        }
        const uint32_t crc = oggCrc(page, length);
        for (int i = 0; i < 4; ++i)
            page[22 + i] = uint8_t(crc >> (8 * i));
        at += length;
    }
    // Both breaks above leave at short of the end. The file is rewritten only after every page has
    // passed.
    if (at != bytes.size()) return Error{file.string() + ": the Ogg stream ends mid-page"};
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes, so a late write failure shows up in the test below.
    out.close();
    if (!out) return Error{"cannot write " + file.string()};
    return {};
}

} // namespace

Result<void> writeSound(const Recipe& r, const Audio& a, const std::filesystem::path& file) {
    SF_INFO info{};
    info.samplerate = a.rate;
    info.channels = a.channels;
    switch (r.type) {
    case FileType::Mp3:
        info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
        break;
    case FileType::Wav:
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        break;
    case FileType::Ogg:
        info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
        break;
    default:
        return Error{r.path + ": not a sound file type"};
    }
    SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!sf) return Error{r.path + ": cannot write " + file.string() + ": " + sf_strerror(nullptr)};
    if (r.type != FileType::Wav) {
        // Good quality for short effects: 0 is the best libsndfile offers, 1 the smallest.
        double level = 0.2;
        sf_command(sf, SFC_SET_COMPRESSION_LEVEL, &level, sizeof(level));
    }
    // Makes samples beyond full scale clip instead of wrapping around when converted to integers.
    int clip = SF_TRUE;
    sf_command(sf, SFC_SET_CLIPPING, &clip, sizeof(clip));
    const sf_count_t frames = sf_count_t(a.frames());
    const sf_count_t written = sf_writef_float(sf, a.samples.data(), frames);
    // Fetched before closing, since the handle is gone afterwards. The close below runs either
    // way, and a write error takes precedence over a close error.
    const std::string err = written == frames ? "" : sf_strerror(sf);
    if (sf_close(sf) != 0 && err.empty()) return Error{r.path + ": cannot finish " + file.string()};
    if (!err.empty()) return Error{r.path + ": writing " + file.string() + " failed: " + err};
    if (r.type == FileType::Ogg) {
        if (auto ok = fixOggSerial(file, r.seed()); !ok) return Error{r.path + ": " + ok.error()};
    }
    return {};
}

Result<void> renderSound(const Recipe& r, const std::filesystem::path& file) {
    auto a = synthesize(r);
    if (!a) return Error{a.error()};
    return writeSound(r, *a, file);
}

} // namespace assetgen
