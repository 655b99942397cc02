// The browser build's sound decoder: the web pack's sounds were converted
// to WAV when the pack was made, so WAV is all it reads.
#include "engine/assets/SoundDecoder.hpp"

#include "frontends/web/engine/WavDecoder.hpp"

#include <fstream>
#include <vector>

namespace vantor {

Result<SoundBuffer> decodeSoundFile(const std::filesystem::path& file, int sampleRate) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return Error{"cannot open sound: " + file.string()};
    // In one read: the menu's music is megabytes of samples, and a stream
    // read character by character took longer than decoding it.
    const std::streamoff size = in.tellg();
    if (size < 0) return Error{"cannot read sound: " + file.string()};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
        return Error{"cannot read sound: " + file.string()};
    return web::decodeWav(bytes, sampleRate);
}

} // namespace vantor
