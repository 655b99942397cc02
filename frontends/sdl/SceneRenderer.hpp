#pragma once

#include "engine/render/DrawList.hpp"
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
} // namespace vantor

namespace vantor::sdl {

/// Puts the engine's draw list on our rasterizer: the drawing rules
/// (engine/render/DrawList) decide what each element looks like; this
/// turns each command into a quad, holds the pictures as textures and
/// renders labels' text with the desktop's font.
///
/// A picture is decoded and prepared the first time it is drawn and kept
/// while any element still names it; once none does (the picture was
/// released), it is dropped at the end of that frame.
class SceneRenderer : public PictureSource {
  public:
    SceneRenderer(AssetStore* assets, TextRenderer* text);
    ~SceneRenderer() override;

    /// Appends the quads of `tree` drawn into the frame `box` describes.
    void build(const SceneTree& tree, const Letterbox& box, std::vector<Quad>& out);
    /// Appends the quads of a draw list.
    void toQuads(const DrawList& list, std::vector<Quad>& out);
    /// Ends a frame: drops pictures that no element names any more.
    void endFrame(const SceneTree& tree);

    /// The prepared picture for an asset path, or null when it cannot be
    /// loaded (remembered, so a missing file is not looked up every frame).
    const Texture* texture(const std::string& path);
    std::optional<PictureInfo> picture(const std::string& path) override;
    std::size_t texturesHeld() const;
    std::uint64_t texturesPrepared() const { return m_prepared; }
    /// Quads made by the last build.
    std::size_t lastQuads() const { return m_lastQuads; }
    /// The draw list of the last build.
    const DrawList& lastList() const { return m_list; }

  private:
    struct Entry {
        std::unique_ptr<Texture> texture; // null: could not be loaded
    };
    bool textQuad(const DrawList& list, const DrawCmd& c, Quad& q);

    AssetStore* m_assets;
    TextRenderer* m_text;
    std::unordered_map<std::string, Entry> m_textures;
    DrawList m_list;
    std::uint64_t m_prepared = 0;
    std::size_t m_lastQuads = 0;
};

} // namespace vantor::sdl
