#pragma once

#include "engine/render/Letterbox.hpp"
#include "frontends/sdl/Rasterizer.hpp"
#include "frontends/sdl/SceneRenderer.hpp"
#include "frontends/sdl/TextRenderer.hpp"

#include <functional>
#include <vector>

namespace vantor {
class AssetStore;
class SceneTree;
} // namespace vantor

namespace vantor::sdl {

/// Draws a whole frame of the tree into pixels of any size: the draw list
/// of the engine's drawing rules (the design screen letterboxed, black
/// bars, the element tree), then whatever the caller adds on top in frame
/// pixels (the developer overlay).
class Painter {
  public:
    explicit Painter(AssetStore* assets, int threads = 0);

    using Extra = std::function<void(std::vector<Quad>&, const Letterbox&)>;
    /// Draws `tree` into a frame of width × height pixels and returns it.
    const PixelBuffer& paint(const SceneTree& tree, int width, int height, const Extra& extra = {});
    const PixelBuffer& frame() const { return m_frame; }

    TextRenderer& text() { return m_text; }
    SceneRenderer& scene() { return m_scene; }
    Rasterizer& rasterizer() { return m_raster; }

  private:
    TextRenderer m_text;
    SceneRenderer m_scene;
    Rasterizer m_raster;
    PixelBuffer m_frame;
    std::vector<Quad> m_quads;
};

} // namespace vantor::sdl
