#pragma once

#include "frontends/sdl/Rasterizer.hpp"
#include "frontends/sdl/TextRenderer.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantor {
class AssetStore;
class SceneTree;
class Node;
} // namespace vantor

namespace vantor::sdl {

/// Turns the element tree into quads for the rasterizer: pictures (with
/// region, flip, tint, the meter's "progress_value" and the aspect
/// keeper's "aspek_rasio"), flat rectangles, labels, button faces and
/// particle bursts, in the tree's draw order, through the current camera.
///
/// A picture is decoded and prepared the first time it is drawn and kept
/// while any element still names it; once none does (the picture was
/// released), it is dropped at the end of that frame.
class SceneRenderer {
  public:
    SceneRenderer(AssetStore* assets, TextRenderer* text);
    ~SceneRenderer();

    /// Appends the quads of `tree`, placed by `designToPixels`, cut to `clip`.
    void build(const SceneTree& tree, const Transform2D& designToPixels, PixelRect clip,
               std::vector<Quad>& out);
    /// Ends a frame: drops pictures that no element names any more.
    void endFrame(const SceneTree& tree);

    /// The prepared picture for an asset path, or null when it cannot be
    /// loaded (remembered, so a missing file is not looked up every frame).
    const Texture* texture(const std::string& path);
    std::size_t texturesHeld() const;
    std::uint64_t texturesPrepared() const { return m_prepared; }
    /// Quads made by the last build.
    std::size_t lastQuads() const { return m_lastQuads; }

  private:
    struct Entry {
        std::unique_ptr<Texture> texture; // null: could not be loaded
    };
    void addNode(const Node& n, const Transform2D& m, double opacity, PixelRect clip,
                 std::vector<Quad>& out);

    AssetStore* m_assets;
    TextRenderer* m_text;
    std::unordered_map<std::string, Entry> m_textures;
    std::uint64_t m_prepared = 0;
    std::size_t m_lastQuads = 0;
};

} // namespace vantor::sdl
