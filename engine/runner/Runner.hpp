#pragma once

#include "engine/core/Result.hpp"
#include "engine/core/Value.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vantor {

class SceneTree;
class Node;

/// The command line shared by the front ends.
struct RunOptions {
    bool headless = false;
    bool fullscreen = false;
    std::string root = "Main";
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;
    std::string ads = "present";
    std::optional<std::uint64_t> seed;
    std::optional<double> dt;
    std::optional<std::string> script; // a file, or "-" for standard input
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::pair<int, int>> windowSize;
    bool showHelp = false;
    /// --monkey SEED: random events instead of a script; --events N of them.
    std::optional<std::uint64_t> monkey;
    std::optional<std::uint64_t> events;

    /// Parses argv; an error names the bad option and what it wants.
    static Result<RunOptions> parse(int argc, const char* const* argv);
    /// What the files and folders named on the command line must be before anything starts:
    /// the asset folder and the script there, the folders for --record and --screenshot there,
    /// the first screen findable. An error names the option.
    Result<void> check() const;
    /// The one-paragraph synopsis, and the full help with every option explained.
    static const char* usage();
    static const char* help();
};

/// The words of a line, split at white space (script lines, an argument line).
std::vector<std::string> splitWords(const std::string& s);

/// The per-user data directory: --data-dir, else $XDG_DATA_HOME/vantor,
/// else ~/.local/share/vantor.
std::filesystem::path resolveDataDir(const std::optional<std::filesystem::path>& given);

/// Turns the prefab named by --root into a logical prefab path: a bare
/// name is "Scene/<name>"; a path is used as it is.
std::string rootPrefabPath(const std::string& root);

/// What the app adds to a fresh tree: its autoloads, before the root is
/// built, and where its mounted screen is (the runner's `@`).
struct AppHooks {
    std::function<void(SceneTree&)> install;
    std::function<Node*(SceneTree&)> mountedScreen;
    /// Draws the current frame to a PNG (where a renderer is built).
    std::function<Result<void>(SceneTree&, const std::filesystem::path&)> screenshot;
    /// Where the app's errors go for a person to read, besides the runner's
    /// `error` events (the desktop writes them on standard error).
    std::function<void(std::string_view)> errors;
    /// What is up now, for the monkey's count of screens covered ("GUIDE",
    /// "GAME Another_Orvane"); without it the mounted screen's root name.
    std::function<std::string(SceneTree&)> screenName;
};

/// Runs a headless script against a tree and prints one JSON object per
/// line for every observable event.
class ScriptRunner {
  public:
    ScriptRunner(SceneTree& tree, std::ostream& out, AppHooks hooks, double dt);
    ~ScriptRunner();

    /// Runs the whole script. Returns the exit code: 0 at its end or when
    /// the app quits, 2 after a bad line.
    int run(std::istream& script);
    /// Runs one line (1-based number for errors). Returns false to stop.
    bool runLine(const std::string& line, int number);
    /// Advances one frame (and the recording).
    void step();
    int exitCode() const { return m_exit; }
    void setRecorder(std::function<void(std::size_t frames)> pull) { m_pull = std::move(pull); }

    /// Resolves a runner PATH: from the root element, with `**` for any
    /// depth and `@` for the mounted screen.
    Node* resolve(const std::string& path) const;
    /// Prints an event with the current frame and time.
    void print(const nlohmann::ordered_json& event);

  private:
    class Observer;
    bool fail(int line, const std::string& message);
    bool cmdGet(const std::string& arg, int line);
    bool cmdTree(const std::string& arg, int line);

    SceneTree& m_tree;
    std::ostream& m_out;
    AppHooks m_hooks;
    double m_dt;
    std::unique_ptr<Observer> m_observer;
    std::function<void(std::size_t)> m_pull;
    double m_audioCarry = 0.0;
    std::vector<Vec2> m_fingerPos;
    int m_exit = 0;
    bool m_stopped = false;
};

} // namespace vantor

namespace vantor {

class AssetStore;
class WavWriter;
class Vibrator;

/// The app without a window: its services, its tree and a script runner
/// printing to `out`. Tests build one in-process.
class HeadlessApp {
  public:
    /// `vibrator`, when given, is the front end's own (the desktop one shakes
    /// the screen); otherwise vibration is only reported.
    /// `sharedAssets`, when given, is used instead of a store of its own (the monkey starts
    /// the app again and again on one store, so pictures are decoded once).
    HeadlessApp(const RunOptions& opts, std::ostream& out, AppHooks hooks,
                Vibrator* vibrator = nullptr, AssetStore* sharedAssets = nullptr);
    ~HeadlessApp();
    /// Installs the app's autoloads and builds the root from --root.
    Result<void> boot();
    int runScript(std::istream& in);
    /// Ends the --record file (its header, its last samples); an error says
    /// why the recording is not whole (a full disk). Safe to call twice.
    Result<void> finishRecording();
    /// True with --record: a front end that mixes for a device of its own
    /// hands what it played to record().
    bool recording() const { return m_wav != nullptr; }
    /// Appends stereo frames to the --record file (nothing without one).
    void record(const float* stereo, std::size_t frames);
    SceneTree& tree() { return *m_tree; }
    ScriptRunner& runner() { return *m_runner; }

  private:
    struct Parts;
    RunOptions m_opts;
    std::unique_ptr<Parts> m_parts;
    AppHooks m_hooks;
    std::unique_ptr<SceneTree> m_tree;
    std::unique_ptr<ScriptRunner> m_runner;
    std::unique_ptr<WavWriter> m_wav;
    std::vector<float> m_buffer;
};

/// The whole headless app: services, the root from --root, the script
/// (or `defaultScript` when none is given), optional --record. Returns the
/// process exit code: 2 as well when the recording could not be written
/// whole (said on standard error).
int runHeadless(const RunOptions& opts, const AppHooks& hooks,
                const std::string& defaultScript = {});
} // namespace vantor
