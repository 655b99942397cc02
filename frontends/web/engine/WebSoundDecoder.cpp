// The browser build's sound decoder: the web pack's sounds were converted
// to WAV when the pack was made, so WAV is all it reads.
#include "engine/assets/SoundDecoder.hpp"

#include "frontends/web/engine/WavDecoder.hpp"

#include <fstream>
#include <iterator>
#include <vector>

namespace vantor {

Result<SoundBuffer> decodeSoundFile(const std::filesystem::path& file, int sampleRate) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Error{"cannot open sound: " + file.string()};
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return web::decodeWav(bytes, sampleRate);
}

} // namespace vantor
