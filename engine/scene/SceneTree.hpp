#pragma once

#include "engine/core/Result.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/scene/NodeRef.hpp"
#include "engine/services/Services.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vantor {

class Node;
class Camera;

/// What the runner (or a test) sees of a running tree.
class TreeObserver {
  public:
    virtual ~TreeObserver() = default;
    virtual void animationStarted(const Node& /*player*/, std::string_view /*name*/) {}
    virtual void animationFinished(const Node& /*player*/, std::string_view /*name*/) {}
    virtual void soundStarted(const Node& /*player*/, std::string_view /*stream*/,
                              double /*from*/) {}
    virtual void soundStopped(const Node& /*player*/) {}
    virtual void vibrated(int /*ms*/) {}
    virtual void quit() {}
    /// App-defined events ({"ev":"scene",...}); the object has no frame or time yet.
    virtual void appEvent(const nlohmann::json& /*event*/) {}
    /// Something the app could not do and the user should hear of (a screen
    /// that could not be built); the message names the file and element.
    virtual void error(std::string_view /*message*/) {}
};

/// A front end that draws, told which pictures are to be shown soon (a
/// guide's next pages) so it can decode them ahead, off the frame's thread.
class PictureHints {
  public:
    virtual ~PictureHints() = default;
    virtual void picturesSoon(const std::vector<std::string>& paths) = 0;
};

/// One element to draw, in draw order, with its screen transform.
struct DrawItem {
    const Node* node;
    Transform2D screen;
    double opacity;
    int layer;
};

/// The sound files a screen file's text names, in the order they come:
/// every string of it that ends in ".mp3", ".ogg", ".wav" or ".flac" (in
/// any case) after at least one character. A string with an escape in it
/// names no file.
std::vector<std::string> soundFilesNamed(std::string_view text);

/// The element tree and its frame loop.
///
/// One frame with time step dt runs, in this order:
///   1. the input events queued since the last frame (button handlers run here);
///   2. fixed-rate updates, 60 per second of accumulated time;
///   3. the ads plug-in's clock, then timers, animation players, tweeners,
///      sound players and particle emitters advance by dt, in that order of
///      kinds and in tree order within a kind, and emit their events;
///   4. per-frame updates of scripts, in tree order;
///   5. deferred frees.
/// Elements added before step 3 (by input or a fixed-rate update) join that
/// frame's steps 3 and 4; those added during steps 3 and 4 wait for the next
/// frame. A call key or timer exactly on a frame's end time fires in that
/// frame for ends and time-outs, and in the next frame for call keys
/// inside an animation (its keys fire on [previous, current) playheads).
class SceneTree {
  public:
    static constexpr double kFixedStep = 1.0 / 60.0;
    static constexpr Vec2 kDesignSize{1920, 1080};

    explicit SceneTree(Services services = {});
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    /// Installs the root element: it enters the tree and starts.
    void setRoot(std::unique_ptr<Node> root);
    Node* root() const { return m_root.get(); }
    /// App-wide objects that live outside the screens for the whole run
    /// (the settings object); they enter the tree and start at once.
    Node* addAutoload(std::unique_ptr<Node> n);
    Node* autoload(std::string_view name) const;
    const std::vector<std::unique_ptr<Node>>& autoloads() const { return m_autoloads; }

    /// Runs one frame.
    void frame(double dt);
    double time() const { return m_time; }
    std::uint64_t frameCount() const { return m_frame; }

    // --- input (queued; handled in step 1 of the next frame) ---------------
    void fingerDown(int finger, Vec2 screen);
    void fingerMove(int finger, Vec2 screen);
    void fingerUp(int finger);
    void backRequest();
    void cancelKey();
    /// The first finger down (or the mouse), in design-screen units.
    Vec2 pointer() const { return m_pointer; }
    bool isFingerDown(int finger) const;
    std::optional<Vec2> fingerPosition(int finger) const;

    // --- camera and drawing --------------------------------------------------
    Camera* currentCamera() const;
    void setCurrentCamera(Camera* cam);
    /// World to screen through the current camera.
    Transform2D viewTransform() const;
    /// Every visible element in draw order: the world first, then the
    /// layers by number; within each, tree order.
    std::vector<DrawItem> drawList() const;
    /// The topmost visible, enabled button under a screen point, or null.
    Node* buttonAt(Vec2 screen) const;
    /// An element's rectangle on the screen: its own area, or the bounding
    /// box of its children's. False when it has neither.
    static bool screenRect(const Node& n, double& x, double& y, double& w, double& h);

    // --- services --------------------------------------------------------------
    const Services& services() const { return m_services; }
    AssetStore* assets() const { return m_services.assets; }
    Mixer* mixer() const { return m_services.mixer; }
    Random* random() const { return m_services.random; }
    AdsPlugin* ads() const { return m_services.ads; }
    void vibrate(int milliseconds);
    /// Tells the observer and the front end's error sink that the app could
    /// not do something (a screen that could not be built). The app goes on.
    void reportError(std::string_view message);
    void quit();
    bool quitRequested() const { return m_quit; }
    void setObserver(TreeObserver* o) { m_observer = o; }
    /// The front end that draws the tree, or null (headless runs draw only
    /// for screenshots and decode there).
    void setPictureHints(PictureHints* h) { m_hints = h; }
    /// These pictures are to be shown soon; nothing happens without hints.
    void picturesSoon(const std::vector<std::string>& paths) {
        if (m_hints) m_hints->picturesSoon(paths);
    }
    /// Pictures `owner` may show later (a controller's belts and weapons,
    /// swapped in by its handlers): a front end prepares them with the ones
    /// the tree names and keeps them while `owner` is in the tree. Replaces
    /// what `owner` asked to keep before.
    void keepPictures(const Node& owner, std::vector<std::string> paths);
    /// The pictures elements asked to keep, by element.
    const std::unordered_map<const Node*, std::vector<std::string>>& keptPictures() const {
        return m_keptPictures;
    }
    TreeObserver* observer() const { return m_observer; }

    /// Builds a subtree from a prefab ("Scene/Menu"); not yet attached.
    Result<std::unique_ptr<Node>> instantiate(std::string_view prefabPath);

    // --- for elements ------------------------------------------------------------
    void queueFree(Node* n);
    void nodeLeaving(Node* n);
    /// Elements entered, left or moved, or got a script: the frame's lists
    /// of advancing and scripted elements must be gathered again.
    void structureChanged() { ++m_structure; }
    /// Changes whenever the tree's shape does (an element entered, left or moved).
    std::uint64_t structureVersion() const { return m_structure; }

  private:
    struct InputEvent {
        enum Type { Down, Move, Up, Back, Cancel } type;
        int finger = 0;
        Vec2 pos;
    };
    struct Finger {
        Vec2 pos;
        bool down = false;
        std::uint64_t downOrder = 0;
        NodeRef button;
    };
    void handleInput(const InputEvent& e);
    std::vector<std::string> soundsOf(const Node& built, std::string_view prefabPath);
    void updatePointer();

    Services m_services;
    std::unique_ptr<Node> m_root;
    std::vector<std::unique_ptr<Node>> m_autoloads;
    TreeObserver* m_observer = nullptr;
    PictureHints* m_hints = nullptr;
    std::unordered_map<const Node*, std::vector<std::string>> m_keptPictures;
    // Sound files each prefab names, read once.
    std::map<std::string, std::vector<std::string>> m_soundsNamed;
    double m_time = 0.0;
    double m_fixedAccum = 0.0;
    std::uint64_t m_frame = 0;
    bool m_quit = false;
    std::vector<InputEvent> m_input;
    std::map<int, Finger> m_fingers;
    std::uint64_t m_downCounter = 0;
    Vec2 m_pointer{960, 540};
    NodeRef m_camera;
    std::vector<NodeRef> m_freeQueue;
    // The elements that advance and those with scripts, in tree order,
    // gathered again only when the tree's shape has changed since.
    void gatherFrameLists();
    std::vector<NodeRef> m_advancing;
    std::vector<NodeRef> m_scripted;
    std::uint64_t m_structure = 0;
    std::uint64_t m_gathered = ~std::uint64_t(0);
};

} // namespace vantor
