#pragma once

#include "engine/assets/Image.hpp"

#include "engine/core/AheadJobs.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vantor {

/// Decodes pictures from their files on worker threads, ahead of their first
/// use, several at once; what a front end makes of a picture (its texture)
/// is made there too, so the decoded picture itself is let go of at once.
/// Used from one thread (the frame's); the workers only read and decode.
class PictureAhead {
  public:
    /// What becomes of a decoded picture (on a worker).
    using Prepare = std::function<std::shared_ptr<const void>(Image&&)>;
    /// `threads` 0: the cores it may use less one, at least one, at most four.
    explicit PictureAhead(Prepare prepare, int threads = 0);
    PictureAhead(const PictureAhead&) = delete;
    PictureAhead& operator=(const PictureAhead&) = delete;

    /// Starts on `file` for `key`, unless it is started already.
    void request(const std::string& key, std::filesystem::path file);
    /// Starts `make` for `key` on the same workers, before the pictures
    /// waiting, for something quick made from no file (a label's text),
    /// unless it is started already.
    void request(const std::string& key, std::function<std::shared_ptr<const void>()> make);
    bool requested(const std::string& key) const;
    /// Whether `key` is decoded (or found undecodable).
    bool done(const std::string& key) const;
    /// Takes `key`'s result: null when the file could not be read or
    /// decoded; none when `key` was never requested, or is not done and
    /// `wait` is false. With `wait` it waits for the job (doing it here if
    /// no worker has started it yet).
    std::optional<std::shared_ptr<const void>> take(const std::string& key, bool wait);
    /// Forgets `key`; its result, if it comes, is dropped.
    void cancel(const std::string& key);
    /// Lets go of `what` (pictures no longer drawn) on a worker.
    void letGo(std::shared_ptr<const void> what) { m_jobs.letGo(std::move(what)); }
    /// Jobs requested and not taken.
    std::size_t outstanding() const;
    int threads() const { return m_jobs.threads(); }

  private:
    std::shared_ptr<const void> run(const std::filesystem::path& file) const;

    Prepare m_prepare;
    AheadJobs m_jobs; // last: its workers stop before what they use goes
};

} // namespace vantor
