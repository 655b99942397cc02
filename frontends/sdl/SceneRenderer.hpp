#pragma once

#include "engine/assets/PictureAhead.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/SceneTree.hpp"
#include "frontends/sdl/LayerScaler.hpp"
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
/// Pictures are decoded and made into textures on worker threads
/// (PictureAhead), several at once: every picture the tree names, hidden ones
/// too, as soon as the tree's shape changes (a screen built under the cover
/// is ready when it uncovers), and those the app says are to be shown soon.
/// Only the texture is kept, while any element names it (or for ten
/// seconds after a hint); once none does, it is dropped at the end of that
/// frame. A picture wanted before it is ready is waited for, unless
/// waiting is turned off (the interactive window), when it is left out of
/// that frame instead.
///
/// Labels' texts are made by the same workers in a frame where the tree's
/// shape changed (a screen's first frame, or one built under the cover),
/// those at a size no text was drawn at yet, which cost the most: all of
/// them at once, left out until they are ready when not waiting (waiting,
/// this thread makes its share beside the workers). A text at a size in
/// use, or in a frame that keeps the tree's shape (a label whose words
/// changed), is made here, at once.
class SceneRenderer : public PictureSource, public PictureHints {
  public:
    SceneRenderer(AssetStore* assets, TextRenderer* text);
    ~SceneRenderer() override;

    /// Appends the quads of `tree` drawn into the frame `box` describes.
    void build(const SceneTree& tree, const Letterbox& box, std::vector<Quad>& out);
    /// Appends the quads of a draw list.
    void toQuads(const DrawList& list, std::vector<Quad>& out);
    /// Ends a frame: drops pictures that no element names any more.
    void endFrame(const SceneTree& tree);

    /// Whether a picture still being decoded is waited for (the default).
    void setWaitForPictures(bool wait) { m_wait = wait; }
    bool waitsForPictures() const { return m_wait; }

    /// The prepared picture for an asset path, or null when it cannot be
    /// loaded (remembered, so a missing file is not looked up every frame)
    /// or, without waiting, is not ready yet.
    const Texture* texture(const std::string& path);
    std::optional<PictureInfo> picture(const std::string& path) override;
    void picturesSoon(const std::vector<std::string>& paths) override;
    std::size_t texturesHeld() const;
    /// Bytes of the textures held.
    std::size_t textureBytes() const;
    /// Bytes of the copies of big pictures at the window's size.
    std::size_t copyBytes() const { return m_scaler.bytes(); }
    std::uint64_t texturesPrepared() const { return m_prepared; }
    /// Pictures and texts asked for and not ready yet.
    std::size_t texturesPending() const { return m_ahead.outstanding(); }
    /// Times a picture was left out of a frame, not being ready yet.
    std::uint64_t picturesLeftOut() const { return m_leftOut; }
    /// Times a text was left out of a frame, not being ready yet.
    std::uint64_t textsLeftOut() const { return m_textsLeftOut; }
    /// Quads made by the last build.
    std::size_t lastQuads() const { return m_lastQuads; }
    /// The draw list of the last build.
    const DrawList& lastList() const { return m_list; }

  private:
    struct Entry {
        std::shared_ptr<const Texture> texture;
        bool failed = false;         // cannot be loaded: not looked for again
        std::uint64_t keepUntil = 0; // kept unnamed until this frame (a hint)
    };
    /// The texture of each text of `list`, by command (null: not drawn).
    void prepareTexts(const DrawList& list);
    void textQuad(const DrawCmd& c, const Texture& t, Quad& q) const;
    /// Starts preparing a picture unless it is ready or on its way.
    Entry& ask(const std::string& path);
    void askAhead(const SceneTree& tree);
    /// Takes in the pictures the workers have finished.
    void harvest();
    void prescaled(Quad& q);

    AssetStore* m_assets;
    TextRenderer* m_text;
    PictureAhead m_ahead;
    std::unordered_map<std::string, Entry> m_textures;
    // After the textures: its copies (and any still being made) go first.
    LayerScaler m_scaler;
    DrawList m_list;
    std::uint64_t m_prepared = 0;
    std::uint64_t m_leftOut = 0;
    std::vector<const Texture*> m_texts; // by command of the list drawn
    std::unordered_map<std::string, std::uint64_t>
        m_textsAhead; // job → the last frame it was wanted
    std::uint64_t m_textsLeftOut = 0;
    bool m_reshaped = false; // the tree's shape changed since the last frame
    std::uint64_t m_frame = 0;
    std::uint64_t m_structure = ~std::uint64_t(0);
    std::size_t m_lastQuads = 0;
    bool m_wait = true;
};

} // namespace vantor::sdl
