// vantor_firstframe: which pictures the app's start draws, for the phone
// build's page (frontends/web/site/host.js decodes the first frame's
// pictures before the boot and waits for those alone).
//
//   vantor_firstframe --out FILE.json [--frames N]
//
// Boots the app as the page does (the main screen, a first visit: an empty
// data folder) on the default asset roots, runs its frames at 60 a second
// and writes
//   {"first": [the pictures the first frame draws],
//    "soon":  [those the next N-1 frames draw first, in the order they come]}
// with the pictures' logical paths. N defaults to 120 (two seconds).

#include "engine/assets/AssetStore.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Letterbox.hpp"
#include "engine/runner/Runner.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/App.hpp"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Notes every picture the drawing asks for, with its size from the file's
// header so the frame is laid out as the page's.
class PictureLog : public vantor::PictureSource {
  public:
    explicit PictureLog(vantor::AssetStore* assets) : m_assets(assets) {}
    std::optional<vantor::PictureInfo> picture(const std::string& path) override {
        const auto size = m_assets ? m_assets->imageSize(path) : std::nullopt;
        if (!size) return std::nullopt;
        if (m_seen.insert(path).second) m_new.push_back(path);
        return vantor::PictureInfo{vantor::PictureHandle(1), size->first, size->second};
    }
    /// Pictures drawn for the first time since the last call, in order.
    std::vector<std::string> takeNew() { return std::exchange(m_new, {}); }

  private:
    vantor::AssetStore* m_assets;
    std::set<std::string> m_seen;
    std::vector<std::string> m_new;
};

int usage() {
    std::cerr << "usage: vantor_firstframe --out FILE.json [--frames N]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    fs::path out;
    int frames = 120;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return usage();
        if (a == "--out") {
            out = argv[++i];
        } else if (a == "--frames") {
            frames = std::atoi(argv[++i]);
            if (frames < 1) return usage();
        } else {
            return usage();
        }
    }
    if (out.empty()) return usage();

    // A first visit: nothing saved yet.
    std::error_code ec;
    const fs::path data = fs::temp_directory_path(ec) /
                          ("vantor-firstframe-" + std::to_string(std::random_device{}()));
    fs::create_directories(data, ec);
    if (ec) {
        std::cerr << "vantor_firstframe: cannot make " << data << ": " << ec.message() << '\n';
        return 1;
    }

    vantor::app::registerAppScripts();
    vantor::RunOptions opts;
    opts.dataDir = data;
    opts.seed = 1;
    std::ostringstream events;
    nlohmann::json result{{"first", nlohmann::json::array()}, {"soon", nlohmann::json::array()}};
    int rc = 0;
    {
        vantor::HeadlessApp app(opts, events, vantor::app::appHooks());
        if (auto r = app.boot(); !r) {
            std::cerr << "vantor_firstframe: the app did not start: " << r.error() << '\n';
            rc = 1;
        } else {
            vantor::SceneTree& tree = app.tree();
            PictureLog log(tree.assets());
            const vantor::Letterbox box = vantor::Letterbox::fit(1920, 1080);
            vantor::DrawList list;
            for (int f = 0; f < frames; ++f) {
                tree.frame(vantor::SceneTree::kFixedStep);
                vantor::drawScene(tree, box, log, list);
                for (auto& path : log.takeNew())
                    result[f == 0 ? "first" : "soon"].push_back(std::move(path));
            }
        }
    }
    fs::remove_all(data, ec);
    if (rc != 0) return rc;

    if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
    std::ofstream file(out, std::ios::trunc);
    file << result.dump(1) << '\n';
    if (!file) {
        std::cerr << "vantor_firstframe: cannot write " << out << '\n';
        return 1;
    }
    return 0;
}
