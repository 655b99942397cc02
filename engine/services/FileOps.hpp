#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

/// The few file-system calls an atomic save makes, so that tests can run a
/// save on a simulated disk that loses what was not flushed, or fails a
/// chosen call. Each returns what its POSIX call does: -1 with errno set on
/// failure.
class FileOps {
  public:
    virtual ~FileOps() = default;
    /// The real file system.
    static FileOps& system();

    /// Makes the directory and its parents (0 when it is there).
    virtual int makeDirs(const std::string& dir) = 0;
    /// Creates a new file for writing (O_EXCL): a descriptor.
    virtual int create(const std::string& path, unsigned mode) = 0;
    virtual long write(int fd, const char* data, std::size_t size) = 0;
    virtual int chmod(int fd, unsigned mode) = 0;
    /// Flushes the file's data to the disk.
    virtual int sync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const std::string& from, const std::string& to) = 0;
    virtual int remove(const std::string& path) = 0;
    /// Flushes the directory's entries (a rename within it) to the disk.
    virtual int syncDir(const std::string& dir) = 0;
    /// The permission bits of an existing file, following links; none when there is none.
    virtual std::optional<unsigned> mode(const std::string& path) = 0;
    /// The path with symbolic links at its end followed, as far as they lead.
    virtual std::string resolve(const std::string& path) = 0;
    /// The names in a directory.
    virtual std::vector<std::string> list(const std::string& dir) = 0;
};

} // namespace vantor
