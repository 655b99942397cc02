#pragma once

#include "engine/core/Vec2.hpp"
#include "engine/render/Letterbox.hpp"
#include "frontends/sdl/Rasterizer.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantor {
class Node;
class SceneTree;
} // namespace vantor

namespace vantor::sdl {

class TextRenderer;

/// The developer aid shown with F1: frame time, the current screen and the
/// element under the pointer, in a small panel at the top left.
class DevOverlay {
  public:
    void toggle() { m_visible = !m_visible; }
    bool visible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }

    /// A frame's real length, smoothed for reading.
    void frameTime(double seconds);
    double smoothedFrameMs() const { return m_frameMs; }

    /// The lines shown now. `mounted` finds the screen the app has mounted
    /// (may be empty); `pointer` is the mouse, or none to use the tree's.
    std::vector<std::string> lines(const SceneTree& tree,
                                   const std::function<Node*(SceneTree&)>& mounted,
                                   std::optional<Vec2> pointer, const std::string& extra) const;
    /// The panel and its text as quads in frame pixels.
    void addQuads(const std::vector<std::string>& lines, const Letterbox& frame, TextRenderer& text,
                  std::vector<Quad>& out) const;

    /// The topmost drawn element with an area under a design-screen point.
    static const Node* elementAt(const SceneTree& tree, Vec2 point);

  private:
    bool m_visible = false;
    double m_frameMs = 0;
};

} // namespace vantor::sdl
