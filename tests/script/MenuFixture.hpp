#pragma once
// A stand-in shell for the menu's tests: the real menu prefab under a root
// that records what the menu writes into it, with a cover player whose "In"
// and "Out" do nothing, and the shell's one-shot sound holder.

#include "tests/support/Harness.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/Script.hpp"
#include "script/App.hpp"
#include "script/Menu.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace menutest {

/// Records every write of the screen codes, with what had already happened
/// when it came: one-shot sounds under the holder and the cover's "In".
struct Recording_Shell : public ::vantor::Script {
    int current_scene = 0;
    int next_scene = -1;
    int current_vantor = 2;
    std::string select_vantor;
    int Kordan_armor = 0;
    struct Write {
        std::string field;
        int value;
        std::size_t sounds_before;
        bool cover_started;
    };
    std::vector<Write> writes;

    void record(const char* field, int v) {
        std::size_t sounds = 0;
        if (::vantor::Node* holder = find("Temp_Audio"))
            for (const auto& c : holder->children())
                if (!isThunder(c->getProperty("stream").value_or(::vantor::Value()).asText()))
                    ++sounds;
        auto* cover = findAs<::vantor::AnimationPlayer>("Transisi/Transisi");
        writes.push_back({field, v, sounds, cover && cover->assignedAnimation() == "In"});
    }
    /// The lightning's thunder comes at random times; tests of the menu's
    /// own sounds leave it out.
    static bool isThunder(const std::string& stream) {
        return stream.starts_with("AudioLib/Menu_Bledek");
    }
};

inline const char* kShellPrefab = R"({
  "root": { "name": "Main", "script": "Recording_Shell", "children": [
    { "name": "Transisi", "children": [
      { "name": "Transisi", "kind": "AnimationPlayer", "animations": [
        { "name": "In", "length": 0.5 }, { "name": "Out", "length": 0.5 } ] } ] },
    { "name": "Temp_Audio" },
    { "name": "Game" },
    { "name": "Menu", "instance": "Scene/Menu" }
  ] }
})";

/// Which panel of the menu a test wants up, as the shell would show it.
enum class Panel { MainMenu, Carousel, Family, Setting };

class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override { boot(); }

    /// Builds the app's autoloads and the stand-in shell with a fresh menu.
    /// `config` is written to the settings file first, when given.
    void boot(const std::string& config = {}, std::uint64_t seed = 1) {
        auto dir = ::vantor::testing::freshTempDir("menu");
        prefabPath = dir / "Shell.json";
        std::ofstream(prefabPath) << kShellPrefab;
        dataDir = dir / "data";
        std::filesystem::create_directories(dataDir);
        if (!config.empty()) std::ofstream(dataDir / "config.cfg") << config;
        ::vantor::testing::HarnessOptions o;
        o.root = prefabPath.string();
        o.dataDir = dataDir;
        o.seed = seed;
        h = std::make_unique<::vantor::testing::Harness>(o, ::vantor::app::appHooks());
        ASSERT_EQ(h->bootError, "");
        ASSERT_NE(menu(), nullptr);
    }

    ::vantor::Node* root() { return h->tree().root(); }
    ::vantor::Node* menuNode() { return root() ? root()->find("Menu") : nullptr; }
    app::Menu* menu() {
        auto* n = menuNode();
        return n ? dynamic_cast<app::Menu*>(n->script()) : nullptr;
    }
    Recording_Shell& shell() { return *static_cast<Recording_Shell*>(root()->script()); }
    ::vantor::Node* at(const std::string& path) { return menuNode()->find(path); }
    double stripX() { return at("Menu_Logo/Logo/Button_Scroll")->position().x; }
    std::string picture(const std::string& path) {
        auto* p = dynamic_cast<::vantor::Picture*>(at(path));
        return p && p->picture() ? *p->picture() : std::string("(none)");
    }

    /// Shows one panel of the menu the way the shell does at the end of "In".
    void show(Panel p) {
        for (const auto& c : menuNode()->children())
            if (c->kind().spatial) c->hide();
        switch (p) {
        case Panel::MainMenu:
            at("Menu_Utama")->show();
            at("Menu_Utama/Text")->show();
            at("Menu_Utama/Frame")->show();
            break;
        case Panel::Carousel:
            at("Menu_Logo")->show();
            break;
        case Panel::Family:
            at("Vess_Family")->show();
            break;
        case Panel::Setting:
            at("Setting")->show();
            at("Menu_Utama")->show();
            at("Menu_Utama/Text")->hide();
            at("Menu_Utama/Frame")->hide();
            break;
        }
    }

    void run(const std::string& script) { ASSERT_EQ(h->run(script), 0) << h->output(); }
    void frames(int n) { run("frames " + std::to_string(n)); }

    /// The menu's one-shot sounds started so far, in order, without thunder.
    std::vector<std::string> sounds() {
        std::vector<std::string> s;
        for (auto& e : h->events("sound")) {
            const auto stream = e["stream"].get<std::string>();
            if (e["player"].get<std::string>().starts_with("Main/Temp_Audio") &&
                !Recording_Shell::isThunder(stream))
                s.push_back(stream);
        }
        return s;
    }
    /// Animations started on one player, in order.
    std::vector<std::string> started(const std::string& player) {
        std::vector<std::string> s;
        for (auto& e : h->events("anim_started"))
            if (e["player"] == player) s.push_back(e["name"].get<std::string>());
        return s;
    }
    std::string configText() {
        std::ifstream f(dataDir / "config.cfg");
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    std::filesystem::path prefabPath;
    std::filesystem::path dataDir;
    std::unique_ptr<::vantor::testing::Harness> h;
};

} // namespace menutest
