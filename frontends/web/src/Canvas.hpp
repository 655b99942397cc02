#pragma once

// Turns the element tree's draw list into the page's drawing commands: one
// flat list of numbers (and one block of text) handed to the canvas 2D
// context once per frame. Pictures are decoded by the engine's asset store
// and handed to the page once; the page keeps them as canvases.

#include "engine/core/Vec2.hpp"

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantor {
class SceneTree;
class Node;
struct DrawItem;
class Picture;
} // namespace vantor

namespace vantor::web {

/// The design screen (1920×1080) fitted into the canvas, centred, with bars.
struct Letterbox {
    double scale = 1; ///< device pixels per design unit
    double offsetX = 0, offsetY = 0;
    int canvasW = 1920, canvasH = 1080;
    static Letterbox fit(int canvasW, int canvasH);
    /// Design-screen point of a canvas device pixel.
    Vec2 toDesign(Vec2 device) const {
        return {(device.x - offsetX) / scale, (device.y - offsetY) / scale};
    }
    Vec2 toDevice(Vec2 design) const {
        return {design.x * scale + offsetX, design.y * scale + offsetY};
    }
};

/// Opcodes of the command list (the page's renderer reads the same numbers).
enum class Op : int { Image = 1, Rect = 2, Text = 3, Dot = 4 };

class CanvasRenderer {
  public:
    CanvasRenderer();
    ~CanvasRenderer();
    /// Builds and presents one frame of `tree` on a canvas of that size.
    void present(SceneTree& tree, const Letterbox& box);
    /// Forgets every picture the page holds (a new app boots).
    void reset();
    std::size_t commandsLastFrame() const { return m_items; }
    std::size_t pictureBytes() const { return m_bytes; }

  private:
    struct Uploaded {
        int id = 0;
        int w = 0, h = 0;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        bool failed = false;
        std::uint64_t retryAt = 0;
    };
    /// The page's id of a picture (uploading it first), or null.
    const Uploaded* picture(SceneTree& tree, const std::string& path);
    void evict();
    void pushTransform(const Transform2D& t, double opacity);
    void image(const Uploaded& img, const Transform2D& t, double opacity, double sx, double sy,
               double sw, double sh, double dx, double dy, double dw, double dh, bool flipH,
               const double tint[4]);
    void drawPicture(SceneTree& tree, const Picture& p, const Transform2D& t, double opacity);
    void drawItem(SceneTree& tree, const DrawItem& item, const Transform2D& toDevice);

    std::vector<float> m_cmd;
    std::string m_text;
    std::unordered_map<std::string, Uploaded> m_pictures;
    std::size_t m_bytes = 0;
    int m_nextId = 1;
    std::uint64_t m_frame = 0;
    std::size_t m_items = 0;
};

} // namespace vantor::web
