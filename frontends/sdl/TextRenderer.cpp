#include "frontends/sdl/TextRenderer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <iostream>

#ifndef VANTOR_FONT_DIR
#define VANTOR_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace vantor::sdl {

std::optional<std::filesystem::path> TextRenderer::fontFile(Face face) {
    const char* name = face == Face::Mono ? "DejaVuSansMono.ttf" : "DejaVuSans.ttf";
    const std::array<std::filesystem::path, 3> dirs = {
        VANTOR_FONT_DIR, "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu"};
    for (const auto& d : dirs) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(d / name, ec)) return d / name;
    }
    return std::nullopt;
}

TextRenderer::TextRenderer() {
    if (TTF_Init() != 0) {
        std::cerr << "vantor: text is not drawn: " << TTF_GetError() << '\n';
        return;
    }
    m_ok = fontFile(Face::Sans).has_value();
    if (!m_ok) std::cerr << "vantor: text is not drawn: the DejaVu fonts are not installed\n";
}

TextRenderer::~TextRenderer() {
    m_cache.clear();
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

const Texture* TextRenderer::render(const std::string& text, int pixelSize, int wrapPixels,
                                    Align align, Face face) {
    if (!m_ok || text.empty() || pixelSize <= 0) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 400);
    wrapPixels = std::clamp(wrapPixels, 0, 16384);
    std::string key = std::to_string(pixelSize) + '/' + std::to_string(wrapPixels) + '/' +
                      std::to_string(static_cast<int>(align)) + '/' +
                      std::to_string(static_cast<int>(face)) + '/' + text;
    if (auto it = m_cache.find(key); it != m_cache.end()) {
        it->second.lastUsed = m_frame;
        return it->second.texture.get();
    }
    Entry& e = m_cache[key];
    e.lastUsed = m_frame;
    TTF_Font* f = font(face, pixelSize);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, align == Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                               : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(wrapPixels));
    if (!s) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return nullptr;
    Image img;
    img.width = argb->w;
    img.height = argb->h;
    img.rgba.resize(std::size_t(img.width) * img.height * 4);
    SDL_LockSurface(argb);
    for (int y = 0; y < img.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + std::size_t(y) * argb->pitch);
        std::uint8_t* o = img.rgba.data() + std::size_t(y) * img.width * 4;
        for (int x = 0; x < img.width; ++x, o += 4) {
            const std::uint32_t p = row[x];
            o[0] = std::uint8_t(p >> 16);
            o[1] = std::uint8_t(p >> 8);
            o[2] = std::uint8_t(p);
            o[3] = std::uint8_t(p >> 24);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    e.texture = std::make_unique<Texture>(Texture::fromImage(img));
    return e.texture.get();
}

void TextRenderer::endFrame() {
    ++m_frame;
    // Text that changes every frame (a debug readout) must not pile up.
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (m_frame - it->second.lastUsed > 60)
            it = m_cache.erase(it);
        else
            ++it;
    }
}

} // namespace vantor::sdl
