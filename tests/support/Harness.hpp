#pragma once
// Runs the app (or a test prefab) headless in-process, through the same
// runner the command line uses, and collects the printed events.

#include "engine/runner/Runner.hpp"
#include "engine/scene/SceneTree.hpp"

#include <atomic>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

namespace vantor::testing {

inline std::filesystem::path freshTempDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    auto dir =
        std::filesystem::temp_directory_path() /
        ("vantor-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

struct HarnessOptions {
    std::string root = "Main";
    std::string ads = "scripted";
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> assets;
    std::optional<std::filesystem::path> dataDir;
};

class Harness {
  public:
    explicit Harness(HarnessOptions o = {}, AppHooks hooks = {}) {
        RunOptions opts;
        opts.headless = true;
        opts.root = o.root;
        opts.ads = o.ads;
        opts.seed = o.seed;
        opts.assets = o.assets;
        dataDir = o.dataDir ? *o.dataDir : freshTempDir("data");
        opts.dataDir = dataDir;
        app = std::make_unique<HeadlessApp>(opts, out, std::move(hooks));
        auto r = app->boot();
        bootError = r ? std::string() : r.error();
    }

    /// Runs script lines; returns the runner's exit code so far.
    int run(const std::string& script) {
        std::istringstream in(script);
        return app->runScript(in);
    }

    /// Every event printed so far.
    std::vector<nlohmann::json> events() const {
        std::vector<nlohmann::json> evs;
        std::istringstream in(out.str());
        std::string line;
        while (std::getline(in, line))
            if (!line.empty()) evs.push_back(nlohmann::json::parse(line));
        return evs;
    }

    /// Events of one kind ("sound", "anim_started", ...).
    std::vector<nlohmann::json> events(const std::string& ev) const {
        std::vector<nlohmann::json> sel;
        for (auto& e : events())
            if (e["ev"] == ev) sel.push_back(e);
        return sel;
    }

    /// How many events have been printed so far: a mark for `events_since`.
    std::size_t mark() const { return events().size(); }

    /// Events of one kind ("sound", "anim_started", ...) printed since a mark.
    std::vector<nlohmann::json> events_since(std::size_t from, const std::string& ev) const {
        std::vector<nlohmann::json> sel;
        auto all = events();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i]["ev"] == ev) sel.push_back(all[i]);
        return sel;
    }

    /// The value of `get PATH.field` or `get PATH:property` now.
    nlohmann::json get(const std::string& what) {
        run("get " + what);
        auto evs = events();
        for (auto it = evs.rbegin(); it != evs.rend(); ++it) {
            if ((*it)["ev"] == "value" && (*it)["path"] == what) return (*it)["value"];
            if ((*it)["ev"] == "error") return nlohmann::json{{"error", (*it)["message"]}};
        }
        return nullptr;
    }

    SceneTree& tree() { return app->tree(); }
    std::string output() const { return out.str(); }

    std::filesystem::path dataDir;
    std::ostringstream out;
    std::unique_ptr<HeadlessApp> app;
    std::string bootError;
};

} // namespace vantor::testing
