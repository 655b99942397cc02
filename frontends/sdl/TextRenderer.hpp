#pragma once

#include "frontends/sdl/Rasterizer.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace vantor::sdl {

/// Text drawn with Debian's DejaVu fonts through SDL_ttf, white on
/// nothing (tinted when drawn), kept while it is shown.
///
/// The keeping is the frame's thread's; `make` may be called from any
/// thread (worker jobs make a screen's texts ahead of its frames): every
/// use of the fonts, of every renderer, takes one lock, as SDL_ttf and
/// FreeType share their library between fonts.
class TextRenderer {
  public:
    enum class Align { Left, Center, Right };
    enum class Face { Sans, Mono };

    /// One text as it is drawn: sizes already held to what is drawn.
    struct Request {
        std::string text;
        int pixelSize = 0;
        int wrapPixels = 0;
        Align align = Align::Left;
        Face face = Face::Sans;

        Request(std::string_view text, int pixelSize, int wrapPixels, Align align, Face face);
        /// The name it is kept under.
        std::string key() const;
    };

    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// The font file for a face, or none when it is not installed.
    static std::optional<std::filesystem::path> fontFile(Face face);
    /// False when SDL_ttf or the font could not be started; text is then
    /// not drawn.
    bool available() const { return m_ok; }

    /// The text rendered at `pixelSize`, lines broken at `wrapPixels` (0:
    /// only at line breaks) and aligned; null for empty text or no font.
    /// Made here when it is not kept yet.
    const Texture* render(const std::string& text, int pixelSize, int wrapPixels, Align align,
                          Face face = Face::Sans);

    /// The text kept under `key`, marked as drawn in this frame: none when
    /// it is not kept, a null texture when there is nothing to draw.
    std::optional<const Texture*> kept(const std::string& key);
    /// Makes a text without keeping it; null for empty text or no font.
    /// Safe on any thread.
    std::shared_ptr<const Texture> make(const Request& request);
    /// Whether the font for `face` at `pixelSize` is open already: a text
    /// at that size is then quick to make (its shapes and many of its
    /// glyphs are kept by the font).
    bool opened(Face face, int pixelSize) const;
    /// Keeps a made text under `key` (its request's) and returns it.
    const Texture* keep(const std::string& key, std::shared_ptr<const Texture> made);

    /// Ends a frame: forgets text not drawn for a second or so.
    void endFrame();
    std::size_t cached() const { return m_cache.size(); }

  private:
    struct Entry {
        std::shared_ptr<const Texture> texture;
        std::uint64_t lastUsed = 0;
    };
    TTF_Font* font(Face face, int pixelSize); // with the fonts' lock held

    bool m_ok = false;
    std::map<std::pair<int, int>, TTF_Font*> m_fonts;
    std::unordered_map<std::string, Entry> m_cache;
    std::uint64_t m_frame = 0;
};

} // namespace vantor::sdl
