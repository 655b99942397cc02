/*
 * Owns an SDL window with its renderer and shows frames that were drawn in memory. open() builds
 * both or returns an error; after that each frame goes through draw(), which uploads the canvas to
 * a streaming texture and copies it to the back buffer, and then present(). readPixels() belongs
 * between those two, as SDL does not promise the back buffer's content after presenting. The
 * texture is kept from frame to frame and remade only when the canvas changes size.
 */
#include "frontends/sdl/Window.hpp"

#include <SDL2/SDL.h>

namespace vantor::sdl {

Result<std::unique_ptr<Window>> Window::open(const Options& o) {
    // Held by the pointer from the start, so an early error return destroys whatever was already
    // created.
    std::unique_ptr<Window> w(new Window());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
    w->m_window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(o.width, 64), std::max(o.height, 64), flags);
    if (!w->m_window) return Error{std::string("cannot open a window: ") + SDL_GetError()};
    SDL_SetWindowMinimumSize(w->m_window, 160, 90);
    // Smooth scaling where the frame is stretched to a large window.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    w->m_renderer =
        SDL_CreateRenderer(w->m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the software one is tried, asked for without vsync.
    if (!w->m_renderer) w->m_renderer = SDL_CreateRenderer(w->m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!w->m_renderer) return Error{std::string("cannot draw in the window: ") + SDL_GetError()};
    SDL_RendererInfo info{};
    // Vsync is read back from the renderer obtained, since the request alone does not prove it was
    // granted.
    if (SDL_GetRendererInfo(w->m_renderer, &info) == 0)
        w->m_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return w;
}

Window::~Window() {
    // Destroyed in reverse order of creation: the texture belongs to the renderer, and the
    // renderer to the window.
    if (m_texture) SDL_DestroyTexture(m_texture);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
}

std::pair<int, int> Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return {w, h};
}

std::pair<int, int> Window::pixelSize() const {
    int w = 0, h = 0;
    // If the renderer cannot tell its output size, window units stand in for pixels.
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0) return size();
    return {w, h};
}

void Window::setFullscreen(bool on) {
    SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

int Window::refreshHz() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(m_window);
    // The display index is negative on error, and a rate of 0 means unknown; both end at 60.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

std::string Window::rendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_renderer, &info) != 0 || !info.name) return "?";
    return info.name;
}

void Window::draw(const PixelBuffer& canvas, PixelRect dst) {
    // Clearing comes before the empty-canvas check, so an empty canvas still gives a black frame
    // and the bars never show old content.
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    if (canvas.width <= 0 || canvas.height <= 0) return;
    if (!m_texture || m_texW != canvas.width || m_texH != canvas.height) {
        if (m_texture) SDL_DestroyTexture(m_texture);
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, canvas.width, canvas.height);
        m_texW = canvas.width;
        m_texH = canvas.height;
        // m_texture is null here, so the next draw tries to create it again.
        if (!m_texture) return;
    }
    // Rows are taken as tightly packed: a canvas 1280 wide has 5120 bytes per row.
    SDL_UpdateTexture(m_texture, nullptr, canvas.pixels.data(),
                      canvas.width * static_cast<int>(sizeof(std::uint32_t)));
    // x1 and y1 lie just past the edge, so x0 160 and x1 1120 give a width of 960.
    const SDL_Rect r{dst.x0, dst.y0, dst.x1 - dst.x0, dst.y1 - dst.y0};
    SDL_RenderCopy(m_renderer, m_texture, nullptr, &r);
}

void Window::present() {
    SDL_RenderPresent(m_renderer);
}

Result<PixelBuffer> Window::readPixels() const {
    auto [w, h] = pixelSize();
    PixelBuffer out;
    out.resize(w, h);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(),
                             w * static_cast<int>(sizeof(std::uint32_t))) != 0)
        return Error{std::string("cannot read the window: ") + SDL_GetError()};
    // Alpha is forced to opaque, whatever the renderer returned: 0x00102030 becomes 0xFF102030.
    for (auto& p : out.pixels)
        p |= 0xFF000000u;
    return out;
}

} // namespace vantor::sdl
