#pragma once

#include "frontends/sdl/Rasterizer.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace vantor::sdl {

/// Text drawn with Debian's DejaVu fonts through SDL_ttf, white on
/// nothing (tinted when drawn), kept while it is shown.
class TextRenderer {
  public:
    enum class Align { Left, Center, Right };
    enum class Face { Sans, Mono };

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
    const Texture* render(const std::string& text, int pixelSize, int wrapPixels, Align align,
                          Face face = Face::Sans);
    /// Ends a frame: forgets text not drawn for a second or so.
    void endFrame();
    std::size_t cached() const { return m_cache.size(); }

  private:
    struct Entry {
        std::unique_ptr<Texture> texture;
        std::uint64_t lastUsed = 0;
    };
    TTF_Font* font(Face face, int pixelSize);

    bool m_ok = false;
    std::map<std::pair<int, int>, TTF_Font*> m_fonts;
    std::unordered_map<std::string, Entry> m_cache;
    std::uint64_t m_frame = 0;
};

} // namespace vantor::sdl
