#pragma once

// Puts the engine's draw list on the page's canvas: the drawing rules
// (engine/render/DrawList) decide what each element looks like; each frame
// becomes one flat list of numbers (src/CanvasFrame.hpp) handed to the
// canvas 2D context once. Pictures are decoded by the browser, off the
// page's thread, from their files (the engine reads only their size); the
// page keeps them as bitmaps, the only decoded copy. Every picture the tree
// names is asked for as soon as the tree changes, so the pictures of a
// screen built under the cover are ready when it uncovers.

#include "engine/render/DrawList.hpp"
#include "engine/scene/SceneTree.hpp"
#include "frontends/web/src/CanvasFrame.hpp"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace vantor {
class SceneTree;
class AssetStore;
} // namespace vantor

namespace vantor::web {

class CanvasRenderer : public PictureSource, public PictureHints {
  public:
    CanvasRenderer();
    ~CanvasRenderer() override;
    /// Builds and presents one frame of `tree` on a canvas of that size.
    void present(SceneTree& tree, const Letterbox& box);
    /// Forgets every picture the page holds (a new app boots).
    void reset();
    std::size_t commandsLastFrame() const { return m_frame.commands; }
    std::size_t pictureBytes() const { return m_bytes; }
    /// Pictures the last frame wanted that the browser was still decoding.
    int waitingLastFrame() const { return m_waitingLastFrame; }
    /// The page has decoded picture `id` (or could not).
    void decoded(int id, bool ok);
    void picturesSoon(const std::vector<std::string>& paths) override;

    /// The page's id of a picture (uploading it first), or none.
    std::optional<PictureInfo> picture(const std::string& path) override;
    /// Whether the pictures asked for now are wanted ahead of need (hidden
    /// ones, the next pages): a file still to come is then not waited for.
    bool askingAhead() const { return m_ahead; }
    /// More files have come: the pictures the tree names are asked for again.
    void filesArrived() { m_structure = ~std::uint64_t(0); }

  private:
    struct Uploaded {
        int id = 0;
        int w = 0, h = 0;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        bool ready = false;
        bool failed = false;
        std::uint64_t retryAt = 0;
    };
    /// Asks the page to decode a picture, or finds it asked already. Ahead
    /// of need, a picture whose file has not come yet is asked for again the
    /// next time.
    Uploaded* ask(const std::string& path, bool ahead = false);
    void askAhead(const SceneTree& tree);
    void evict();

    AssetStore* m_assets = nullptr;
    DrawList m_list;
    CanvasFrame m_frame;
    std::unordered_map<std::string, Uploaded> m_pictures;
    std::size_t m_bytes = 0;
    int m_nextId = 1;
    std::unordered_map<int, std::string> m_pathOf;
    std::uint64_t m_frameNumber = 0;
    std::uint64_t m_structure = ~std::uint64_t(0);
    int m_waiting = 0;
    int m_waitingLastFrame = 0;
    bool m_shownWhole = false; ///< a frame has shown every picture it wanted
    bool m_ahead = false;
};

} // namespace vantor::web
