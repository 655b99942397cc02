#pragma once

#include "engine/core/Result.hpp"
#include "engine/render/Letterbox.hpp"
#include "frontends/sdl/Rasterizer.hpp"

#include <memory>
#include <string>
#include <utility>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace vantor::sdl {

/// The app's window: resizable, optionally full screen, showing frames
/// drawn by our rasterizer through SDL's renderer (the graphics card's
/// where there is one, synchronised to the display) with black bars
/// around the design screen.
class Window {
  public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool hidden = false;
        std::string title = "Vantor";
    };

    /// Needs SDL's video started.
    static Result<std::unique_ptr<Window>> open(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The window in the units of its mouse events.
    std::pair<int, int> size() const;
    /// The window in pixels (larger on a high-density display).
    std::pair<int, int> pixelSize() const;
    void setFullscreen(bool on);
    bool fullscreen() const;
    /// True when presenting waits for the display (no pacing needed).
    bool vsync() const { return m_vsync; }
    /// The display's refresh rate (60 when it does not say).
    int refreshHz() const;
    /// The renderer's name ("opengl", "software", ...).
    std::string rendererName() const;

    /// Puts `canvas` stretched over `dst` (window pixels) into the back
    /// buffer, the rest black. Nothing shows until present().
    void draw(const PixelBuffer& canvas, PixelRect dst);
    void present();
    /// The back buffer as drawn, window-sized (for a screenshot).
    Result<PixelBuffer> readPixels() const;
    SDL_Window* handle() const { return m_window; }

  private:
    Window() = default;

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    int m_texW = 0, m_texH = 0;
    bool m_vsync = false;
};

} // namespace vantor::sdl
