#pragma once
// A test-only controller that writes down what happens to it, so a test can
// compare the story of a run with the one it expects, plus small helpers to
// build a tree from prefab text and run it frame by frame.

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/prefab/Prefab.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/scene/Script.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vantor::testing {

VANTOR_ENUM(RecMode, IDLE, RUNNING, DONE)

/// Everything recorders wrote since the last clear, "<frame> <what>".
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

/// Handlers and fields of every argument type. Each handler writes one
/// journal line; a few act on the tree so tests can free or play from
/// inside an event.
class Recorder : public Script {
  public:
    bool flag = false;
    int count = 0;
    double level = 0.0;
    std::string label;
    Vec2 spot;
    ValueList items;
    RecMode mode = RecMode::IDLE;
    bool log_process = false;
    bool log_ready = false;
    std::string next; // played on "Anim" by on_finished, once

    void write(const std::string& what) const {
        const auto frame = node().tree() ? node().tree()->frameCount() : 0;
        journal().push_back(std::to_string(frame) + " " + what);
    }

    void ready() override {
        if (log_ready) write("ready " + node().name());
    }
    void process(double) override {
        if (log_process) write("process " + node().name());
    }

    void hit() { write("hit"); }
    void mark(std::string what) { write(what); }
    void take_bool(bool v) { write(std::string("bool ") + (v ? "true" : "false")); }
    void take_int(int v) { write("int " + std::to_string(v)); }
    void take_real(double v) { write("real " + Value(v).toDisplayString()); }
    void take_text(std::string v) { write("text " + v); }
    void take_point(Vec2 v) { write("point " + Value(v).toDisplayString()); }
    void take_list(ValueList v) { write("list " + Value(v).toDisplayString()); }
    void take_mode(RecMode m) { write("mode " + std::string(vantorEnumTable(m).nameOf(int(m)))); }
    void take_two(int a, std::string b) { write("two " + std::to_string(a) + " " + b); }

    void on_started(std::string name) { write("started " + name); }
    void on_finished(std::string name) {
        auto* player = findAs<AnimationPlayer>("Anim");
        write("finished " + name + (player && player->isPlaying() ? " (playing)" : " (stopped)"));
        if (player && !next.empty()) {
            std::string n = std::move(next);
            next.clear();
            player->play(n);
        }
    }
    void free_node(std::string path) {
        write("free " + path);
        if (Node* n = find(path)) n->queueFree();
    }
    void play_on(std::string path, std::string anim) {
        write("play " + anim);
        if (auto* p = findAs<AnimationPlayer>(path)) p->play(anim);
    }
    void stop_on(std::string path) {
        write("stop " + path);
        if (auto* p = findAs<AnimationPlayer>(path)) p->stop();
    }
};

inline const bool kRecorderRegistered = [] {
    ScriptBinder<Recorder>(ScriptRegistry::global(), "Recorder")
        .method("hit", &Recorder::hit)
        .method("mark", &Recorder::mark)
        .method("take_bool", &Recorder::take_bool)
        .method("take_int", &Recorder::take_int)
        .method("take_real", &Recorder::take_real)
        .method("take_text", &Recorder::take_text)
        .method("take_point", &Recorder::take_point)
        .method("take_list", &Recorder::take_list)
        .method("take_mode", &Recorder::take_mode)
        .method("take_two", &Recorder::take_two)
        .method("on_started", &Recorder::on_started)
        .method("on_finished", &Recorder::on_finished)
        .method("free_node", &Recorder::free_node)
        .method("play_on", &Recorder::play_on)
        .method("stop_on", &Recorder::stop_on)
        .field("flag", &Recorder::flag)
        .field("count", &Recorder::count)
        .field("level", &Recorder::level)
        .field("label", &Recorder::label)
        .field("spot", &Recorder::spot)
        .field("items", &Recorder::items)
        .field("mode", &Recorder::mode)
        .field("log_process", &Recorder::log_process)
        .field("log_ready", &Recorder::log_ready)
        .field("next", &Recorder::next);
    return true;
}();

/// Builds a subtree from prefab text (no asset store: no instances).
inline Result<std::unique_ptr<Node>> buildPrefab(const std::string& text,
                                                 const std::string& file = "Scene/Test.json") {
    registerEngineKinds();
    return PrefabLoader(nullptr, KindRegistry::global(), ScriptRegistry::global())
        .fromText(text, file);
}

/// A tree running one prefab, with the journal cleared.
struct Stage {
    explicit Stage(const std::string& text, Services services = {}) : tree(services) {
        journal().clear();
        auto r = buildPrefab(text);
        if (!r) {
            ADD_FAILURE() << r.error();
            return;
        }
        tree.setRoot(std::move(*r));
    }
    Node* root() const { return tree.root(); }
    Node* at(std::string_view path) const {
        return tree.root() ? tree.root()->find(path) : nullptr;
    }
    template <class T> T* as(std::string_view path) const { return dynamic_cast<T*>(at(path)); }
    void frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i)
            tree.frame(dt);
    }
    SceneTree tree;
};

} // namespace vantor::testing
