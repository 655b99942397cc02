#pragma once

#include "engine/assets/Image.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/render/Letterbox.hpp"
#include "engine/scene/Blend.hpp"
#include "engine/scene/Color.hpp"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace vantor::sdl {

/// A picture ready to draw: texels premultiplied by their alpha, 0xAARRGGBB,
/// row by row, then a spare row and texel of nothing (the filters may read
/// one past the edge). Held by a shared pointer where a copy of it may be
/// made in the background (the window's scaled layers), so the copy being
/// made holds it too.
struct Texture : std::enable_shared_from_this<Texture> {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> texels;
    bool opaque = false; ///< every texel has alpha 255
    /// Every texel outside this box is clear (0): nothing of the picture
    /// shows there. The whole picture unless `findContent` said otherwise.
    PixelRect content{0, 0, 1 << 30, 1 << 30};
    /// The least and greatest x + y and x - y of the texels that are not
    /// clear: with `content`, an octagon around them (a round puff's
    /// corners are clear). Unbounded unless `findContent` said otherwise.
    int sumMin = -(1 << 30), sumMax = 1 << 30, diffMin = -(1 << 30), diffMax = 1 << 30;

    /// From a decoded picture (straight RGBA).
    static Texture fromImage(const Image& image);
    /// From rows of straight 0xAARRGGBB pixels `pitch` bytes apart (an
    /// SDL surface's), without an image between.
    static Texture fromArgbRows(const void* pixels, int pitch, int width, int height);
    /// Sets `content` and the diagonals to bound the texels that are not clear.
    void findContent();
    std::size_t bytes() const { return texels.size() * sizeof(std::uint32_t); }
};

/// The frame being drawn: opaque 0xAARRGGBB pixels, top row first (the
/// layout of SDL_PIXELFORMAT_ARGB8888).
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    void resize(int w, int h);
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    /// Straight RGBA bytes, for a PNG.
    std::vector<std::uint8_t> toRgba() const;
};

/// One thing to draw: a texture's source rectangle (or a flat colour when
/// there is no texture) stretched over a rectangle in local units, placed
/// on the pixels by an affine transform, tinted and faded by `tint`
/// (straight colour; its alpha is the opacity), laid over the pixels or
/// added to them as light (`blend`: each channel gains colour times alpha,
/// up to white).
struct Quad {
    const Texture* texture = nullptr;
    Transform2D toPixels;
    double x = 0, y = 0, w = 0, h = 0;     ///< local rectangle
    double sx = 0, sy = 0, sw = 0, sh = 0; ///< source rectangle in texels
    bool flipH = false;
    Color tint;
    Blend blend = Blend::Mix;
    PixelRect clip{0, 0, 1 << 20, 1 << 20}; ///< drawn only inside this
};

/// Our own software renderer: bilinear-filtered, premultiplied-alpha quads
/// with any affine transform. Rows are split into bands drawn on several
/// threads; each band draws every quad in order, so the result is the same
/// whatever the number of threads.
class Rasterizer {
  public:
    /// `threads` 0 picks the machine's cores (at most 8), or
    /// $VANTOR_RENDER_THREADS when set.
    explicit Rasterizer(int threads = 0);
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    int threads() const { return m_threads; }
    /// Whether the vector kernels are used where the processor has them
    /// (on by default unless $VANTOR_RENDER_SIMD is 0). Both give the same
    /// pixels.
    void setVectorKernels(bool on) { m_vector = on; }
    /// True when the vector kernels run on this machine.
    bool vectorKernels() const;
    /// Whether rows that an opaque quad covers from edge to edge skip what
    /// is drawn below it there (on by default). Both give the same pixels.
    void setSkipHidden(bool on) { m_skipHidden = on; }
    /// Fills `target` with `clear` (0xRRGGBB) inside `clearRect` and black
    /// outside it, then draws the quads in order.
    void draw(PixelBuffer& target, std::span<const Quad> quads, std::uint32_t clear,
              PixelRect clearRect);

  private:
    void runBands(int bands, const std::function<void(int)>& job);
    void workerLoop(int index);

    int m_threads = 1;
    bool m_vector = true;
    bool m_skipHidden = true;
    std::vector<std::thread> m_workers;
    std::vector<std::vector<std::uint32_t>> m_strips; // one strip buffer per thread
    std::vector<std::vector<std::uint32_t>> m_rows;   // one row of blended texels per thread
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::function<void(int)> m_job;
    std::uint64_t m_generation = 0;
    int m_bands = 0;
    int m_pending = 0;
    bool m_stop = false;
};

} // namespace vantor::sdl
