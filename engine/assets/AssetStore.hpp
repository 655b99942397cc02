#pragma once

#include "engine/assets/Image.hpp"
#include "engine/audio/SoundBuffer.hpp"
#include "engine/core/Result.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vantor {

class SoundAhead;

/// Finds and decodes the app's files by logical path ("AudioLib/Menu_In.mp3")
/// over a list of asset roots. Decoded pictures and sounds are shared: a load
/// of a file that is still in use, or was used lately, gives the same object,
/// unless the file on disk has changed since (its time or size), in which case
/// it is decoded again. One thread uses a store.
class AssetStore {
  public:
    /// Looks logical paths up in `roots` in order; the first root holding the file wins.
    explicit AssetStore(std::vector<std::filesystem::path> roots, int sampleRate = 48000);
    ~AssetStore();
    /// The source tree's assets/ then the generated pack.
    static std::vector<std::filesystem::path> defaultRoots();
    /// Roots for `--assets DIR`: DIR first, then the default roots (so Scene/ prefabs are still
    /// found).
    static std::vector<std::filesystem::path> withOverride(const std::filesystem::path& dir);

    const std::vector<std::filesystem::path>& roots() const { return m_roots; }
    int sampleRate() const { return m_sampleRate; }

    /// Whether a logical path is acceptable: relative, '/'-separated, no empty, "." or ".."
    /// segments, no backslash.
    static bool isValidLogicalPath(std::string_view logicalPath);
    /// The file behind a logical path ("Texture/Menu/Logo.png"), or none. Logical paths never
    /// escape a root.
    std::optional<std::filesystem::path> resolve(std::string_view logicalPath) const;

    /// Decoded picture, or null when it cannot be loaded (missing, truncated, garbage). Never
    /// throws.
    std::shared_ptr<const Image> loadImage(std::string_view logicalPath);
    /// Pixel size from the picture's header without decoding it, or none.
    std::optional<std::pair<int, int>> imageSize(std::string_view logicalPath);
    /// Decoded sound converted to stereo at sampleRate(), or null when it cannot be loaded
    /// (missing, garbage, zero frames). A truncated file gives what decodes before the cut.
    std::shared_ptr<const SoundBuffer> loadSound(std::string_view logicalPath);
    /// Several sounds at once, decoded on up to `threads` threads (0: one per core), e.g. all
    /// of a screen's sounds while it is built. The result lines up with `logicalPaths` (null
    /// where loadSound() would give null); later loadSound() calls find the same objects.
    std::vector<std::shared_ptr<const SoundBuffer>>
    loadSounds(const std::vector<std::string>& logicalPaths, unsigned threads = 0);
    /// Asked about a logical path no root holds before it counts as missing:
    /// a front end that fetches files as they are needed (the browser's
    /// packs) puts it in place and answers true, else false.
    void setFetcher(std::function<bool(std::string_view)> fetcher) {
        m_fetcher = std::move(fetcher);
    }
    /// Starts decoding these sounds in the background (a screen's, while it
    /// is built under the cover); a later loadSound() of one takes it from
    /// there instead of decoding it then. Sounds already decoded are skipped.
    void loadSoundsAhead(const std::vector<std::string>& logicalPaths);
    /// Sounds asked for ahead and not yet played.
    std::size_t soundsComing() const;
    /// Text of a file (prefabs under Scene/), or an Error naming the path.
    Result<std::string> readText(std::string_view logicalPath) const;

    /// Bytes of the decoded pictures and sounds alive now (in use, kept, or
    /// decoded ahead and not played yet).
    std::size_t bytesHeld() const;
    /// Bytes of decoded assets kept alive after their last user lets go (default 64 MiB).
    void setRecentBudget(std::size_t bytes);
    /// Forgets every decoded asset (objects still in use stay valid).
    void clearCache();

  private:
    struct Stamp {
        std::filesystem::path file;
        std::filesystem::file_time_type mtime{};
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    template <class T> struct Entry {
        Stamp stamp;
        std::weak_ptr<const T> object;
    };
    struct Recent {
        std::shared_ptr<const void> object;
        std::size_t bytes = 0;
    };

    std::optional<Stamp> stampOf(std::string_view logicalPath) const;
    template <class T, class Decode>
    std::shared_ptr<const T> load(std::unordered_map<std::string, Entry<T>>& cache,
                                  std::string_view logicalPath, Decode decode);
    void keepRecent(std::shared_ptr<const void> object, std::size_t bytes);

    std::vector<std::filesystem::path> m_roots;
    int m_sampleRate;
    std::unordered_map<std::string, Entry<Image>> m_images;
    std::unordered_map<std::string, Entry<SoundBuffer>> m_sounds;
    std::unordered_map<std::string, std::pair<Stamp, std::pair<int, int>>> m_sizes;
    std::list<Recent> m_recent; // most recently loaded first
    std::size_t m_recentBytes = 0;
    std::size_t m_recentBudget = std::size_t(64) << 20;
    std::function<bool(std::string_view)> m_fetcher;
    std::unique_ptr<SoundAhead> m_soundAhead;
};

} // namespace vantor
