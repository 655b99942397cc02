#pragma once
// A simulated disk for testing saves against power loss and I/O errors, in
// the way storage engines test theirs. Files and directory entries each have
// a durable state (what survives a power cut) and a pending one (what the
// running program sees): writing changes a file's pending data, `sync` makes
// it durable; creating, renaming and removing change the pending directory,
// `syncDir` makes it durable. Every call is counted; a plan can cut the
// power right after call N (every later call fails as the machine is off) or
// make call N fail with an errno.

#include "engine/services/FileOps.hpp"

#include <cerrno>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantor::testing {

class SimFiles : public FileOps {
  public:
    /// What survives a power cut of the data and the entries that were not flushed.
    enum class Loss {
        Unsynced, ///< nothing that was not flushed: the strict model
        DataOnly, ///< the directory's changes reach the disk, unflushed data does not
        Nothing,  ///< everything written reaches the disk
    };

    explicit SimFiles(std::string dir = "/sim") : m_dir(std::move(dir)) {}

    /// A file that is on the disk before the test begins.
    void put(const std::string& name, const std::string& data, unsigned mode = 0644) {
        auto f = std::make_shared<File>();
        f->durable = f->pending = data;
        f->mode = mode;
        m_durable[name] = m_pending[name] = f;
    }

    /// Cut the power right after the call with this number (0: before the first).
    void cutPowerAfter(int calls) { m_cutAfter = calls; }
    /// Make the call with this number (1-based) fail with `err`.
    void failCall(int call, int err) {
        m_failCall = call;
        m_failErrno = err;
    }
    int calls() const { return m_calls; }
    bool powerCut() const { return m_off; }

    /// The directory as the disk holds it after the power came back.
    std::map<std::string, std::string> afterPowerCut(Loss loss) const {
        std::map<std::string, std::string> out;
        const auto& dir = loss == Loss::Unsynced ? m_durable : m_pending;
        for (const auto& [name, f] : dir)
            out[name] = loss == Loss::Nothing ? f->pending : f->durable;
        return out;
    }
    /// The directory as the running program sees it.
    std::map<std::string, std::string> now() const {
        std::map<std::string, std::string> out;
        for (const auto& [name, f] : m_pending)
            out[name] = f->pending;
        return out;
    }

    // ----- FileOps ------------------------------------------------------------
    int makeDirs(const std::string& dir) override {
        return call() ? (dir == m_dir ? 0 : fail(EACCES)) : -1;
    }
    int create(const std::string& path, unsigned mode) override {
        if (!call()) return -1;
        const std::string name = nameOf(path);
        if (m_pending.count(name)) return fail(EEXIST);
        auto f = std::make_shared<File>();
        f->mode = mode & 0755;
        m_pending[name] = f;
        m_open.push_back(f);
        return int(m_open.size()) + 2;
    }
    long write(int fd, const char* data, std::size_t size) override {
        if (!call()) return -1;
        auto f = fileOf(fd);
        if (!f) return fail(EBADF);
        f->pending.append(data, size);
        return long(size);
    }
    int chmod(int fd, unsigned mode) override {
        if (!call()) return -1;
        auto f = fileOf(fd);
        if (!f) return fail(EBADF);
        f->mode = mode;
        return 0;
    }
    int sync(int fd) override {
        if (!call()) return -1;
        auto f = fileOf(fd);
        if (!f) return fail(EBADF);
        f->durable = f->pending;
        return 0;
    }
    int close(int fd) override {
        if (!call()) return -1;
        if (!fileOf(fd)) return fail(EBADF);
        m_open[std::size_t(fd - 3)].reset();
        return 0;
    }
    int rename(const std::string& from, const std::string& to) override {
        if (!call()) return -1;
        auto it = m_pending.find(nameOf(from));
        if (it == m_pending.end()) return fail(ENOENT);
        auto f = it->second;
        m_pending.erase(it);
        m_pending[nameOf(to)] = f;
        return 0;
    }
    int remove(const std::string& path) override {
        if (!call()) return -1;
        return m_pending.erase(nameOf(path)) ? 0 : fail(ENOENT);
    }
    int syncDir(const std::string&) override {
        if (!call()) return -1;
        m_durable = m_pending;
        return 0;
    }
    std::optional<unsigned> mode(const std::string& path) override {
        auto it = m_pending.find(nameOf(path));
        if (it == m_pending.end()) return std::nullopt;
        return it->second->mode;
    }
    std::string resolve(const std::string& path) override { return path; }
    std::vector<std::string> list(const std::string&) override {
        std::vector<std::string> names;
        for (const auto& [name, f] : m_pending)
            names.push_back(name);
        return names;
    }

  private:
    struct File {
        std::string durable, pending;
        unsigned mode = 0644;
    };

    // Counts a call; false when it must fail (errno set): the power is off,
    // or it is the one chosen to fail.
    bool call() {
        if (m_off) {
            errno = EIO;
            return false;
        }
        ++m_calls;
        if (m_calls == m_failCall) {
            errno = m_failErrno;
            return false;
        }
        if (m_cutAfter >= 0 && m_calls > m_cutAfter) {
            m_off = true;
            errno = EIO;
            return false;
        }
        return true;
    }
    int fail(int err) {
        errno = err;
        return -1;
    }
    std::string nameOf(const std::string& path) const { return path.substr(path.rfind('/') + 1); }
    std::shared_ptr<File> fileOf(int fd) {
        const std::size_t i = std::size_t(fd - 3);
        return fd >= 3 && i < m_open.size() ? m_open[i] : nullptr;
    }

    std::string m_dir;
    std::map<std::string, std::shared_ptr<File>> m_durable, m_pending;
    std::vector<std::shared_ptr<File>> m_open;
    int m_calls = 0;
    int m_cutAfter = -1;
    int m_failCall = -1;
    int m_failErrno = 0;
    bool m_off = false;
};

} // namespace vantor::testing
