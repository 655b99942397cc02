/*
 * Carries out the file calls of an atomic save on the real POSIX file system, through one
 * stateless object that system() hands out by reference. Failures come back as -1 with errno set
 * where the result is an int or long, while mode() gives an empty optional, and resolve() and
 * list() return what they had reached.
 */
#include "engine/services/FileOps.hpp"

#include <filesystem>
#include <system_error>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantor {

namespace fs = std::filesystem;

namespace {

class SystemFileOps : public FileOps {
  public:
    int makeDirs(const std::string& dir) override {
        std::error_code ec;
        fs::create_directories(dir, ec);
        // The error code decides, because create_directories also returns false when the directory
        // is already there.
        if (!ec) return 0;
        errno = ec.value();
        return -1;
    }
    int create(const std::string& path, unsigned mode) override {
        // The process's umask can clear bits of mode here; fchmod in chmod() is not subject to it.
        return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    }
    long write(int fd, const char* data, std::size_t size) override {
        // The count may be less than size, so a caller has to go on from there.
        return static_cast<long>(::write(fd, data, size));
    }
    int chmod(int fd, unsigned mode) override { return ::fchmod(fd, mode); }
    int sync(int fd) override { return ::fsync(fd); }
    int close(int fd) override { return ::close(fd); }
    int rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str());
    }
    int remove(const std::string& path) override { return ::unlink(path.c_str()); }
    int syncDir(const std::string& dir) override {
        int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return -1;
        int r = ::fsync(fd);
        // close() may overwrite errno, so fsync's value is kept across it.
        int err = errno;
        ::close(fd);
        errno = err;
        return r;
    }
    std::optional<unsigned> mode(const std::string& path) override {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) return std::nullopt;
        // Drops the file type bits: 0100644 becomes 0644.
        return static_cast<unsigned>(st.st_mode & 07777);
    }
    std::string resolve(const std::string& path) override {
        fs::path p = path;
        // A link to a link is followed too, up to the system's own limit.
        for (int hops = 0; hops < 40; ++hops) {
            std::error_code ec;
            if (!fs::is_symlink(fs::symlink_status(p, ec))) break;
            fs::path to = fs::read_symlink(p, ec);
            if (ec) break;
            // A relative target counts from the link's own directory: /a/x pointing to ../b/y
            // gives /a/../b/y.
            p = to.is_absolute() ? to : p.parent_path() / to;
        }
        return p.string();
    }
    std::vector<std::string> list(const std::string& dir) override {
        std::vector<std::string> names;
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            names.push_back(it->path().filename().string());
        return names;
    }
};

} // namespace

FileOps& FileOps::system() {
    static SystemFileOps ops;
    return ops;
}

} // namespace vantor
