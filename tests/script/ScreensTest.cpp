// Every screen file under assets/Scene/, whatever its name, builds with the
// app's kinds and controllers, and every picture and sound its elements name
// is there. A screen added, renamed or broken is caught here without a list
// to keep up to date.

#include "engine/assets/AssetStore.hpp"
#include "engine/prefab/Prefab.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Picture.hpp"
#include "script/App.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> screenFiles() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::path(VANTOR_SOURCE_ASSETS) / "Scene"))
        if (e.is_regular_file() && e.path().extension() == ".json")
            names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Screens, EveryFileUnderSceneBuildsAndFindsItsAssets) {
    auto names = screenFiles();
    ASSERT_FALSE(names.empty()) << "no screens under " << VANTOR_SOURCE_ASSETS << "/Scene";
    vantor::AssetStore store(vantor::AssetStore::defaultRoots());
    vantor::registerEngineKinds();
    vantor::app::registerAppScripts();
    for (const auto& name : names) {
        SCOPED_TRACE("Scene/" + name + ".json");
        auto built = vantor::PrefabLoader(store).instantiate("Scene/" + name);
        if (!built) {
            ADD_FAILURE() << built.error();
            continue;
        }
        std::function<void(const vantor::Node&)> walk = [&](const vantor::Node& n) {
            for (const char* p : {"picture", "picture_pressed", "stream"}) {
                auto v = n.getProperty(p);
                if (!v || !v->isText() || v->asText().empty()) continue;
                EXPECT_TRUE(store.resolve(v->asText()))
                    << n.path() << " names " << p << " '" << v->asText() << "', which is not there";
            }
            for (const auto& c : n.children())
                walk(*c);
        };
        walk(**built);
    }
}

} // namespace
