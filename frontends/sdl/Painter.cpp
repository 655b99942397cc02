/*
 * Paints a scene tree into a pixel buffer that is reused from call to call, so the returned
 * reference shows only the latest frame.
 */
#include "frontends/sdl/Painter.hpp"

#include "engine/scene/SceneTree.hpp"

#include <cmath>

namespace vantor::sdl {

namespace {
// Rounds each channel to a byte and drops alpha: 1.0, 0.5, 0.0 becomes 0xFF8000.
std::uint32_t rgb(const Color& c) {
    auto ch = [](double v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}
} // namespace

Painter::Painter(AssetStore* assets, int threads) : m_scene(assets, &m_text), m_raster(threads) {}

const PixelBuffer& Painter::paint(const SceneTree& tree, int width, int height,
                                  const Extra& extra) {
    if (m_frame.width != width || m_frame.height != height) m_frame.resize(width, height);
    const Letterbox lb = Letterbox::fit(width, height);
    m_quads.clear();
    m_scene.build(tree, lb, m_quads);
    // Quads added here come after the scene's, in the same list.
    if (extra) extra(m_quads, lb);
    const DrawList& list = m_scene.lastList();
    m_raster.draw(m_frame, m_quads, rgb(list.background), list.clip);
    // Both frames end only after drawing, since the quads may point at textures these two hold.
    m_scene.endFrame(tree);
    m_text.endFrame();
    return m_frame;
}

} // namespace vantor::sdl
