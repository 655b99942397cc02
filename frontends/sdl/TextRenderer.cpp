/*
 * Turns strings into textures through SDL_ttf and keeps them by key, so a text shown frame after
 * frame is rasterized once. render() runs kept(), then make() and keep() on a miss; a caller may
 * take the same steps itself, with make() on a worker. The open fonts are touched only under one
 * process-wide lock, while the text cache has no lock and stays with the frame's thread.
 * endFrame() advances the count that dates cache entries, so old ones go only if it runs each
 * frame.
 */
#include "frontends/sdl/TextRenderer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <mutex>

#ifndef VANTOR_FONT_DIR
#define VANTOR_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace vantor::sdl {

namespace {
// SDL_ttf keeps one FreeType library for every font, and a font is not to
// be used by two threads at once: all of it goes through this lock.
std::mutex& fontsLock() {
    // Built on first use, which C++ makes safe between threads, so it exists before any renderer
    // needs it.
    static std::mutex m;
    return m;
}
} // namespace

std::optional<std::filesystem::path> TextRenderer::fontFile(Face face) {
    const char* name = face == Face::Mono ? "DejaVuSansMono.ttf" : "DejaVuSans.ttf";
    const std::array<std::filesystem::path, 3> dirs = {
        VANTOR_FONT_DIR, "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu"};
    for (const auto& d : dirs) {
        // With an error code, a directory that cannot be read counts as having no font instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(d / name, ec)) return d / name;
    }
    return std::nullopt;
}

// Sizes are clamped before key() sees them, so requests at 2 and 4 pixels both become 4 and share
// one kept texture.
TextRenderer::Request::Request(std::string_view text, int pixelSize, int wrapPixels, Align align,
                               Face face)
    : text(text), pixelSize(std::clamp(pixelSize, 4, 400)),
      wrapPixels(std::clamp(wrapPixels, 0, 16384)), align(align), face(face) {}

std::string TextRenderer::Request::key() const {
    // The text goes last because it may hold slashes itself: "a/b" at 20 pixels, wrap 300,
    // centered, Sans gives "20/300/1/0/a/b".
    return std::to_string(pixelSize) + '/' + std::to_string(wrapPixels) + '/' +
           std::to_string(static_cast<int>(align)) + '/' + std::to_string(static_cast<int>(face)) +
           '/' + text;
}

TextRenderer::TextRenderer() {
    std::lock_guard lock(fontsLock());
    if (TTF_Init() != 0) {
        std::cerr << "vantor: text is not drawn: " << TTF_GetError() << '\n';
        return;
    }
    // Only Sans is required, since font() falls back to it when Mono is missing.
    m_ok = fontFile(Face::Sans).has_value();
    if (!m_ok) std::cerr << "vantor: text is not drawn: the DejaVu fonts are not installed\n";
}

TextRenderer::~TextRenderer() {
    m_cache.clear();
    std::lock_guard lock(fontsLock());
    // Fonts have to be closed before TTF_Quit shuts the library they live in.
    for (auto& [key, f] : m_fonts)
        if (f) TTF_CloseFont(f);
    m_fonts.clear();
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* TextRenderer::font(Face face, int pixelSize) {
    const auto key = std::pair{static_cast<int>(face), pixelSize};
    if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
    TTF_Font* f = nullptr;
    auto file = fontFile(face);
    if (!file && face == Face::Mono) file = fontFile(Face::Sans);
    if (file) f = TTF_OpenFont(file->c_str(), pixelSize);
    m_fonts[key] = f; // a failure is remembered too, so it is not retried every frame
    return f;
}

bool TextRenderer::opened(Face face, int pixelSize) const {
    std::lock_guard lock(fontsLock());
    auto it = m_fonts.find(std::pair{static_cast<int>(face), pixelSize});
    // A null entry is a remembered failure to open and counts as not opened.
    return it != m_fonts.end() && it->second;
}

std::shared_ptr<const Texture> TextRenderer::make(const Request& r) {
    if (!m_ok || r.text.empty()) return nullptr;
    SDL_Surface* s = nullptr;
    {
        // Alignment is a setting of the shared font, so it is set and used under one hold of the
        // lock; otherwise another thread could change it before this text is drawn. The surface
        // belongs to this call alone, so the rest runs unlocked.
        std::lock_guard lock(fontsLock());
        TTF_Font* f = font(r.face, r.pixelSize);
        if (!f) return nullptr;
        TTF_SetFontWrappedAlign(f, r.align == Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                   : r.align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                             : TTF_WRAPPED_ALIGN_LEFT);
        const SDL_Color white{255, 255, 255, 255};
        s = TTF_RenderUTF8_Blended_Wrapped(f, r.text.c_str(), white,
                                           static_cast<Uint32>(r.wrapPixels));
    }
    if (!s) return nullptr;
    // Blended text comes as ARGB8888 already; it is premultiplied straight
    // from the surface's rows.
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!argb) return nullptr;
        s = argb;
    }
    SDL_LockSurface(s);
    // The pitch is passed because a surface's rows can be longer than width times 4 bytes.
    auto t =
        std::make_shared<const Texture>(Texture::fromArgbRows(s->pixels, s->pitch, s->w, s->h));
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    if (t->width <= 0) return nullptr;
    return t;
}

std::optional<const Texture*> TextRenderer::kept(const std::string& key) {
    auto it = m_cache.find(key);
    if (it == m_cache.end()) return std::nullopt;
    // Each lookup renews the entry, which is what keeps a shown text from being dropped by
    // endFrame().
    it->second.lastUsed = m_frame;
    return it->second.texture.get();
}

const Texture* TextRenderer::keep(const std::string& key, std::shared_ptr<const Texture> made) {
    // A null texture is stored too. Keeping under a key already present replaces its texture, so
    // pointers handed out earlier for that key must not be used afterwards.
    Entry& e = m_cache[key];
    e.texture = std::move(made);
    e.lastUsed = m_frame;
    return e.texture.get();
}

const Texture* TextRenderer::render(const std::string& text, int pixelSize, int wrapPixels,
                                    Align align, Face face) {
    // The size is checked here because Request would raise 0 to 4 and draw it.
    if (!m_ok || text.empty() || pixelSize <= 0) return nullptr;
    Request r(text, pixelSize, wrapPixels, align, face);
    std::string key = r.key();
    // An empty optional means not kept, while a held null is a text that could not be made: it is
    // returned as null without another try.
    if (auto k = kept(key)) return *k;
    return keep(key, make(r));
}

void TextRenderer::endFrame() {
    ++m_frame;
    // Text that changes every frame (a debug readout) must not pile up.
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        // A text last used in frame 10 survives until the count is 70 and is erased at 71, when
        // the difference reaches 61.
        if (m_frame - it->second.lastUsed > 60)
            it = m_cache.erase(it);
        else
            ++it;
    }
}

} // namespace vantor::sdl
