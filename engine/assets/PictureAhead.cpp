/*
 * Turns picture files into shared results on the workers of an AheadJobs queue. A request by path
 * queues run(), which reads the file, decodes it with decodeImage and hands the pixels to the
 * prepare callback. A request by callable queues that callable instead, and take() collects either
 * kind by key. A failed read or decode comes out as a null pointer, without its error text.
 */
#include "engine/assets/PictureAhead.hpp"

#include "engine/assets/ImageDecoder.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace vantor {

namespace {
// Pictures are small; anything bigger is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(512) << 20;

// With 0 given, 8 usable cores make 4 workers and 3 make 2.
int workersFor(int threads) {
    return threads > 0 ? threads : std::clamp(AheadJobs::usableCores() - 1, 1, 4);
}
} // namespace

PictureAhead::PictureAhead(Prepare prepare, int threads)
    : m_prepare(std::move(prepare)), m_jobs(workersFor(threads)) {}

std::shared_ptr<const void> PictureAhead::run(const std::filesystem::path& file) const {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    // A file that shrank after its size was asked gives fewer bytes; only those that came are
    // decoded.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    auto image = decodeImage(bytes);
    if (!image) return nullptr;
    return m_prepare ? m_prepare(std::move(*image)) : nullptr;
}

void PictureAhead::request(const std::string& key, std::filesystem::path file) {
    if (m_jobs.requested(key)) return;
    // The jobs hold non-const pointers, so const is cast away here and put back in take().
    m_jobs.request(
        key, [this, file = std::move(file)] { return std::const_pointer_cast<void>(run(file)); });
}

void PictureAhead::request(const std::string& key,
                           std::function<std::shared_ptr<const void>()> make) {
    if (m_jobs.requested(key)) return;
    m_jobs.request(
        key, [make = std::move(make)] { return std::const_pointer_cast<void>(make()); }, true);
}

bool PictureAhead::requested(const std::string& key) const {
    return m_jobs.requested(key);
}

bool PictureAhead::done(const std::string& key) const {
    return m_jobs.done(key);
}

std::optional<std::shared_ptr<const void>> PictureAhead::take(const std::string& key, bool wait) {
    auto result = m_jobs.take(key, wait);
    if (!result) return std::nullopt;
    return std::shared_ptr<const void>(std::move(*result));
}

void PictureAhead::cancel(const std::string& key) {
    m_jobs.cancel(key);
}

std::size_t PictureAhead::outstanding() const {
    return m_jobs.outstanding();
}

} // namespace vantor
