/*
 * Turns logical paths into files under a list of roots and hands out shared decoded pictures and
 * sounds. Lookups go through stampOf, whose path, time and size tell whether a cached object still
 * matches the disk. The caches hold weak pointers, so an object lives as long as a caller or the
 * bounded m_recent list holds it. Sounds can also be decoded in a batch on several threads or
 * ahead in the background, while the cache maps are changed on the calling thread.
 */
#include "engine/assets/AssetStore.hpp"

#include "engine/assets/ImageDecoder.hpp"
#include "engine/assets/SoundAhead.hpp"
#include "engine/assets/SoundDecoder.hpp"
#include "engine/core/AheadJobs.hpp"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace vantor {

namespace {

// Prefabs and pictures are small; anything bigger is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(512) << 20;

std::size_t bytesOf(const Image& img) {
    return img.rgba.size();
}
std::size_t bytesOf(const SoundBuffer& snd) {
    return snd.samples.size() * sizeof(float);
}

// The size comes from the caller's stamp, so a file that has grown since gives just its first size
// bytes. The limit is checked before the buffer is allocated.
std::optional<std::string> readWholeFile(const fs::path& file, std::uintmax_t size) {
    if (size > kMaxFileBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(std::size_t(size), '\0');
    in.read(text.data(), std::streamsize(size));
    // A file that shrank while we read it gives what was there.
    text.resize(std::size_t(in.gcount()));
    if (in.bad()) return std::nullopt;
    return text;
}

} // namespace

// A sample rate of zero or less falls back to 48000.
AssetStore::AssetStore(std::vector<fs::path> roots, int sampleRate)
    : m_roots(std::move(roots)), m_sampleRate(sampleRate > 0 ? sampleRate : 48000) {}

// Defined here because the header only forward-declares SoundAhead, and unique_ptr needs the
// complete type to delete it.
AssetStore::~AssetStore() = default;

std::vector<fs::path> AssetStore::defaultRoots() {
    return {fs::path(VANTOR_SOURCE_ASSETS), fs::path(VANTOR_PACK_DIR)};
}

// The override directory goes first because resolve takes the first root that has the file; files
// it lacks still come from the default roots.
std::vector<fs::path> AssetStore::withOverride(const fs::path& dir) {
    std::vector<fs::path> roots{dir};
    for (auto& r : defaultRoots())
        roots.push_back(std::move(r));
    return roots;
}

// Walks the path one segment at a time. "a/b" passes, while "a//b" and "a/" fail because each has
// an empty segment.
bool AssetStore::isValidLogicalPath(std::string_view p) {
    if (p.empty() || p.front() == '/') return false;
    if (p.find('\\') != std::string_view::npos || p.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = p.find('/', start);
        const std::string_view seg =
            p.substr(start, slash == std::string_view::npos ? p.npos : slash - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        // A drive or device name ("C:") would leave the root on some systems.
        if (start == 0 && seg.find(':') != std::string_view::npos) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<fs::path> AssetStore::resolve(std::string_view logicalPath) const {
    if (!isValidLogicalPath(logicalPath)) return std::nullopt;
    const fs::path rel(logicalPath);
    // The second pass runs only if the fetcher answers true, since the file should then be in one
    // of the roots. Without a fetcher, one pass decides.
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (const auto& root : m_roots) {
            if (root.empty()) continue;
            fs::path candidate = root / rel;
            // The error_code overload makes an unreadable or absent candidate count as not found
            // instead of throwing, and the search goes on to the next root.
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
        if (!m_fetcher || !m_fetcher(logicalPath)) break;
    }
    return std::nullopt;
}

// Because the stamp includes the resolved path, a file that turns up in an earlier root also makes
// a cached object out of date, even with equal time and size.
std::optional<AssetStore::Stamp> AssetStore::stampOf(std::string_view logicalPath) const {
    auto file = resolve(logicalPath);
    if (!file) return std::nullopt;
    std::error_code ec;
    Stamp s;
    s.mtime = fs::last_write_time(*file, ec);
    if (ec) return std::nullopt;
    s.size = fs::file_size(*file, ec);
    if (ec) return std::nullopt;
    s.file = std::move(*file);
    return s;
}

// Shared by pictures and sounds; decode gets the stamp and returns an empty optional on failure.
// The file is stamped on each call, even for a cached object, which is how changes on disk are
// noticed.
template <class T, class Decode>
std::shared_ptr<const T> AssetStore::load(std::unordered_map<std::string, Entry<T>>& cache,
                                          std::string_view logicalPath, Decode decode) {
    auto stamp = stampOf(logicalPath);
    if (!stamp) return nullptr;
    const std::string key(logicalPath);

    auto it = cache.find(key);
    if (it != cache.end()) {
        if (auto alive = it->second.object.lock()) {
            if (it->second.stamp == *stamp) {
                keepRecent(alive, bytesOf(*alive));
                return alive;
            }
            // The file changed (or another root now holds it): the old copy
            // stays valid for whoever holds it, but we stop keeping it.
            m_recent.remove_if([&](const Recent& r) {
                if (r.object != alive) return false;
                m_recentBytes -= r.bytes;
                return true;
            });
        }
    }

    std::optional<T> decoded = decode(*stamp);
    if (!decoded) {
        // The outdated entry goes too, so a failed decode leaves nothing cached and the next load
        // tries again.
        if (it != cache.end()) cache.erase(it);
        return nullptr;
    }
    auto object = std::make_shared<const T>(std::move(*decoded));
    // The map gets only a weak pointer; the local object keeps the result alive until it is
    // returned, even when keepRecent declines it.
    cache[key] = Entry<T>{std::move(*stamp), object};
    keepRecent(object, bytesOf(*object));
    return object;
}

std::shared_ptr<const Image> AssetStore::loadImage(std::string_view logicalPath) {
    return load(m_images, logicalPath, [](const Stamp& s) -> std::optional<Image> {
        auto bytes = readWholeFile(s.file, s.size);
        if (!bytes) return std::nullopt;
        auto img = decodeImage(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
        if (!img) return std::nullopt;
        return std::move(img.value());
    });
}

// Tries the cheapest source first: a live decoded picture, then a remembered size, then the file's
// bytes. Remembered sizes carry their own stamp and outlive the decoded picture.
std::optional<std::pair<int, int>> AssetStore::imageSize(std::string_view logicalPath) {
    auto stamp = stampOf(logicalPath);
    if (!stamp) return std::nullopt;
    // A picture in use or kept from lately already knows its size.
    if (auto it = m_images.find(std::string(logicalPath)); it != m_images.end())
        if (auto img = it->second.object.lock(); img && it->second.stamp == *stamp)
            return std::pair{img->width, img->height};
    // And one whose size was read before, unless the file changed since.
    const std::string key(logicalPath);
    if (auto it = m_sizes.find(key); it != m_sizes.end() && it->second.first == *stamp)
        return it->second.second;
    auto bytes = readWholeFile(stamp->file, stamp->size);
    if (!bytes) return std::nullopt;
    auto size =
        imageSizeOf(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (size) m_sizes[key] = {std::move(*stamp), *size};
    return size;
}

std::shared_ptr<const SoundBuffer> AssetStore::loadSound(std::string_view logicalPath) {
    return load(
        m_sounds, logicalPath,
        [this, key = std::string(logicalPath)](const Stamp& s) -> std::optional<SoundBuffer> {
            // Decoded ahead (or on its way): taken from there.
            if (m_soundAhead)
                if (auto ahead = m_soundAhead->take(key, s.file)) return std::move(*ahead);
            auto snd = decodeSoundFile(s.file, m_sampleRate);
            if (!snd) return std::nullopt;
            return std::move(snd.value());
        });
}

std::size_t AssetStore::soundsComing() const {
    return m_soundAhead ? m_soundAhead->outstanding() : 0;
}

void AssetStore::loadSoundsAhead(const std::vector<std::string>& logicalPaths) {
    std::vector<std::pair<std::string, fs::path>> jobs;
    for (const auto& key : logicalPaths) {
        auto stamp = stampOf(key);
        if (!stamp) continue;
        // An entry can match the file and still have lost its object, so expired() is checked too;
        // such a sound needs decoding again.
        if (auto it = m_sounds.find(key);
            it != m_sounds.end() && it->second.stamp == *stamp && !it->second.object.expired())
            continue;
        jobs.emplace_back(key, std::move(stamp->file));
    }
    if (jobs.empty()) return;
    // The background decoder is created the first time there is something to decode.
    if (!m_soundAhead) m_soundAhead = std::make_unique<SoundAhead>(m_sampleRate);
    m_soundAhead->request(jobs);
}

std::vector<std::shared_ptr<const SoundBuffer>>
AssetStore::loadSounds(const std::vector<std::string>& logicalPaths, unsigned threads) {
    std::vector<std::shared_ptr<const SoundBuffer>> out(logicalPaths.size());
    // What is not already decoded and current becomes a job; a path named
    // twice is decoded once.
    struct Job {
        std::string key;
        Stamp stamp;
        std::optional<SoundBuffer> result;
    };
    std::vector<Job> jobs;
    // Maps each requested path to its job, with SIZE_MAX for paths that have none. For A, B, A
    // with nothing cached, the jobs are A and B and jobOf is 0, 1, 0, so both A results share one
    // object.
    std::vector<std::size_t> jobOf(logicalPaths.size(), SIZE_MAX);
    for (std::size_t i = 0; i < logicalPaths.size(); ++i) {
        const std::string& key = logicalPaths[i];
        auto stamp = stampOf(key);
        if (!stamp) continue;
        if (auto it = m_sounds.find(key); it != m_sounds.end() && it->second.stamp == *stamp)
            if ((out[i] = it->second.object.lock())) continue;
        auto same =
            std::find_if(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == key; });
        if (same == jobs.end()) {
            jobs.push_back(Job{key, std::move(*stamp), std::nullopt});
            same = jobs.end() - 1;
        }
        jobOf[i] = std::size_t(same - jobs.begin());
    }

    // Workers only decode into their own job; the cache is filled afterwards
    // on this thread.
    std::atomic<std::size_t> next{0};
    const int rate = m_sampleRate;
    auto work = [&] {
        // fetch_add hands each index to a single worker, so no two threads touch the same job. The
        // jobs vector must not grow while workers run, as they index into it.
        for (std::size_t k; (k = next.fetch_add(1)) < jobs.size();)
            if (auto snd = decodeSoundFile(jobs[k].stamp.file, rate))
                jobs[k].result = std::move(snd.value());
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    threads = 1;
#endif
    if (threads == 0) threads = unsigned(AheadJobs::usableCores());
    // No more threads than jobs. The calling thread works as well, so 3 jobs with 8 threads
    // allowed start 2 extra threads, and no jobs start none.
    threads = unsigned(std::min<std::size_t>(threads, jobs.size()));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    // Results may be read only after the joins, when no worker can still be writing them.
    for (auto& t : pool)
        t.join();

    // Holds the new sounds strongly until they are copied into out; the cache is weak, and
    // keepRecent may refuse or evict them in the meantime.
    std::vector<std::shared_ptr<const SoundBuffer>> made(jobs.size());
    for (std::size_t k = 0; k < jobs.size(); ++k) {
        Job& j = jobs[k];
        if (!j.result) {
            m_sounds.erase(j.key);
            continue;
        }
        made[k] = std::make_shared<const SoundBuffer>(std::move(*j.result));
        m_sounds[j.key] = Entry<SoundBuffer>{std::move(j.stamp), made[k]};
        keepRecent(made[k], bytesOf(*made[k]));
    }
    for (std::size_t i = 0; i < out.size(); ++i)
        if (jobOf[i] != SIZE_MAX) out[i] = made[jobOf[i]];
    return out;
}

Result<std::string> AssetStore::readText(std::string_view logicalPath) const {
    const std::string name(logicalPath);
    // Checked first to give its own message, since stampOf answers the same for an invalid path as
    // for a missing file.
    if (!isValidLogicalPath(logicalPath)) return Error{"'" + name + "' is not a valid asset path"};
    auto stamp = stampOf(logicalPath);
    if (!stamp) {
        std::string where;
        for (const auto& r : m_roots)
            where += (where.empty() ? "" : ", ") + r.string();
        return Error{"asset '" + name + "' not found (looked in: " + where + ")"};
    }
    auto text = readWholeFile(stamp->file, stamp->size);
    if (!text) return Error{"cannot read asset '" + name + "' (" + stamp->file.string() + ")"};
    return std::move(*text);
}

// The front of the list is the latest use. A known object just moves there and its bytes aren't
// counted again; a new one is added and the oldest leave from the back until the total fits.
void AssetStore::keepRecent(std::shared_ptr<const void> object, std::size_t bytes) {
    for (auto it = m_recent.begin(); it != m_recent.end(); ++it) {
        if (it->object == object) {
            m_recent.splice(m_recent.begin(), m_recent, it);
            return;
        }
    }
    // An object larger than the whole budget would push out everything else and then itself, so it
    // isn't kept; it lives as long as its callers hold it.
    if (bytes > m_recentBudget) return;
    m_recent.push_front(Recent{std::move(object), bytes});
    m_recentBytes += bytes;
    while (m_recentBytes > m_recentBudget && !m_recent.empty()) {
        m_recentBytes -= m_recent.back().bytes;
        m_recent.pop_back();
    }
}

void AssetStore::setRecentBudget(std::size_t bytes) {
    m_recentBudget = bytes;
    // A smaller budget takes effect at once, dropping the least recently used objects first.
    while (m_recentBytes > m_recentBudget && !m_recent.empty()) {
        m_recentBytes -= m_recent.back().bytes;
        m_recent.pop_back();
    }
}

// Counts through the cache entries, not m_recent, so objects held only by callers are included and
// one held by both counts once. Expired entries add nothing.
std::size_t AssetStore::bytesHeld() const {
    std::size_t n = 0;
    for (const auto& [key, e] : m_images)
        if (auto alive = e.object.lock()) n += bytesOf(*alive);
    for (const auto& [key, e] : m_sounds)
        if (auto alive = e.object.lock()) n += bytesOf(*alive);
    if (m_soundAhead) n += m_soundAhead->bytesHeld();
    return n;
}

void AssetStore::clearCache() {
    m_sizes.clear();
    m_recent.clear();
    // Reset together with the list, or the leftover total would make later loads evict too early.
    m_recentBytes = 0;
    m_images.clear();
    m_sounds.clear();
}

} // namespace vantor
