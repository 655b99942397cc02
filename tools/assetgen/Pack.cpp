/*
 * Turns an asset list into files on disk, rendering only what is missing, older than its inputs or
 * made by another generator version. generatePack() reads the whole list first, picks the stale
 * recipes, and lets a group of threads pull them from a shared counter and pass them to
 * renderAsset(). Failures are collected under a mutex and reported together. The version stamp is
 * written last and only after a run without errors, so a failed rebuild after a version change
 * starts over in full next time.
 */
#include "Pack.hpp"

#include "Picture.hpp"
#include "Sound.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace assetgen {

namespace {

const char* const kStampName = ".assetgen-version";

// A missing stamp gives an empty string, which differs from kVersion and so rebuilds the whole
// pack. getline() drops the newline written after the version.
std::string readStamp(const fs::path& dir) {
    std::ifstream in(dir / kStampName);
    std::string s;
    std::getline(in, s);
    return s;
}

// When each list last changed, by its file name, and the tool itself: a file is
// out of date when it is older than its own list or the tool.
struct Inputs {
    std::map<std::string, fs::file_time_type> lists;
    fs::file_time_type tool = fs::file_time_type::min();

    // A list with no known time counts as infinitely new, so its files are rebuilt rather than
    // wrongly kept.
    fs::file_time_type of(const Recipe& r) const {
        const auto it = lists.find(r.list);
        return std::max(tool, it == lists.end() ? fs::file_time_type::max() : it->second);
    }
};

Inputs inputsTime(const PackOptions& opt, const std::vector<fs::path>& lists) {
    Inputs in;
    std::error_code ec;
    for (const auto& l : lists) {
        const auto t = fs::last_write_time(l, ec);
        in.lists[l.filename().string()] = ec ? fs::file_time_type::max() : t;
    }
    if (!opt.tool.empty()) {
        // Unlike a list, a tool whose time can't be read is ignored: `tool` stays at its minimum
        // and never wins the max() in of().
        auto tt = fs::last_write_time(opt.tool, ec);
        if (!ec) in.tool = tt;
    }
    return in;
}

bool upToDate(const fs::path& file, fs::file_time_type inputs) {
    std::error_code ec;
    const auto t = fs::last_write_time(file, ec);
    // A missing file sets `ec` and so counts as out of date; equal times count as current.
    return !ec && t >= inputs;
}

} // namespace

Result<void> renderAsset(const Recipe& r, const fs::path& file) {
    // The temporary file sits beside its target, so the rename stays within one directory.
    fs::path part = file;
    part += ".part";
    auto ok = r.medium() == Medium::Picture ? renderPicture(r, part) : renderSound(r, part);
    std::error_code ec;
    if (!ok) {
        fs::remove(part, ec);
        return ok;
    }
    fs::rename(part, file, ec);
    if (ec) {
        fs::remove(part, ec);
        return Error{r.path + ": cannot move the new file into place: " + ec.message()};
    }
    return {};
}

Result<PackStats> generatePack(const PackOptions& opt) {
    const auto start = std::chrono::steady_clock::now();
    auto files = listFiles(opt.list);
    if (!files) return Error{files.error()};
    auto list = loadList(opt.list);
    if (!list) return Error{list.error()};
    const std::vector<Recipe>& recipes = *list;

    std::error_code ec;
    fs::create_directories(opt.out, ec);
    if (ec) return Error{"cannot create " + opt.out.string() + ": " + ec.message()};

    // A different generator version may draw every file differently: rebuild them all.
    const bool rebuildAll = opt.force || readStamp(opt.out) != kVersion;
    const auto inputs = inputsTime(opt, *files);

    std::vector<const Recipe*> todo;
    PackStats stats;
    stats.total = recipes.size();
    for (const auto& r : recipes) {
        const fs::path file = opt.out / r.path;
        if (!rebuildAll && upToDate(file, inputs.of(r))) {
            ++stats.upToDate;
            continue;
        }
        // Folders are made here, before the threads start, so workers only write files.
        fs::create_directories(file.parent_path(), ec);
        if (ec) return Error{"cannot create " + file.parent_path().string() + ": " + ec.message()};
        // These pointers stay valid because `list` isn't changed and outlives the workers.
        todo.push_back(&r);
    }

    // The slowest files first, so no worker is left with a long one at the end.
    std::stable_sort(todo.begin(), todo.end(), [](const Recipe* a, const Recipe* b) {
        const auto cost = [](const Recipe* r) {
            // A rough weight to compare both media: a 1000 x 1000 picture costs 5, a two-second
            // sound 8, so the sound goes first.
            return r->medium() == Medium::Picture ? double(r->width()) * r->height() / 2e5
                                                  : r->duration() * 4;
        };
        return cost(a) > cost(b);
    });

    // hardware_concurrency() may return 0, hence the floor of one.
    unsigned jobs = opt.jobs ? opt.jobs : std::max(1u, std::thread::hardware_concurrency());
    jobs = std::min<unsigned>(jobs, unsigned(std::max<size_t>(1, todo.size())));
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::vector<std::string> errors;
    const auto work = [&] {
        // The atomic increment hands an index to one worker only, so no file is rendered twice.
        for (size_t i = next++; i < todo.size(); i = next++) {
            const Recipe& r = *todo[i];
            auto ok = renderAsset(r, opt.out / r.path);
            if (!ok) {
                std::lock_guard lock(mutex);
                errors.push_back(r.list + ":" + std::to_string(r.line) + ": " + ok.error());
            }
        }
    };
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread does a share of the work itself.
    for (unsigned j = 1; j < jobs; ++j)
        workers.emplace_back(work);
    work();
    for (auto& t : workers)
        t.join();

    if (!errors.empty()) {
        // Sorting makes the message independent of which thread failed first.
        std::sort(errors.begin(), errors.end());
        std::ostringstream os;
        os << errors.size() << " file(s) failed:";
        for (const auto& e : errors)
            os << "\n  " << e;
        return Error{os.str()};
    }
    std::ofstream stamp(opt.out / kStampName, std::ios::trunc);
    stamp << kVersion << "\n";
    // Closing flushes the buffer, so the check below also catches a failed write.
    stamp.close();
    if (!stamp) return Error{"cannot write " + (opt.out / kStampName).string()};

    stats.written = todo.size();
    stats.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return stats;
}

} // namespace assetgen
