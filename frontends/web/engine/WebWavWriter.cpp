// The browser build records nothing: it has no sound-file library, and a page
// has no file to write to.
#include "engine/audio/WavWriter.hpp"

namespace vantor {

Result<std::unique_ptr<WavWriter>> WavWriter::open(const std::filesystem::path& file, int) {
    return Error{"cannot record to '" + file.string() + "': the browser build does not record"};
}

WavWriter::~WavWriter() = default;
void WavWriter::write(const float*, std::size_t) {}
void WavWriter::close() {
    (void)m_file;
}

} // namespace vantor
