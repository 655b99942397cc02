#include "Sound.hpp"

#include <sndfile.h>

namespace assetgen {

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
    int clip = SF_TRUE;
    sf_command(sf, SFC_SET_CLIPPING, &clip, sizeof(clip));
    const sf_count_t frames = sf_count_t(a.frames());
    const sf_count_t written = sf_writef_float(sf, a.samples.data(), frames);
    const std::string err = written == frames ? "" : sf_strerror(sf);
    if (sf_close(sf) != 0 && err.empty()) return Error{r.path + ": cannot finish " + file.string()};
    if (!err.empty()) return Error{r.path + ": writing " + file.string() + " failed: " + err};
    return {};
}

Result<void> renderSound(const Recipe& r, const std::filesystem::path& file) {
    auto a = synthesize(r);
    if (!a) return Error{a.error()};
    return writeSound(r, *a, file);
}

} // namespace assetgen
