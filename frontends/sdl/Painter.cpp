#include "frontends/sdl/Painter.hpp"

#include "engine/scene/SceneTree.hpp"

namespace vantor::sdl {

Painter::Painter(AssetStore* assets, int threads) : m_scene(assets, &m_text), m_raster(threads) {}

const PixelBuffer& Painter::paint(const SceneTree& tree, int width, int height,
                                  const Extra& extra) {
    if (m_frame.width != width || m_frame.height != height) m_frame.resize(width, height);
    const Letterbox lb = Letterbox::fit(width, height);
    const PixelRect content = lb.content();
    m_quads.clear();
    m_scene.build(tree, lb.transform(), content, m_quads);
    if (extra) extra(m_quads, lb);
    m_raster.draw(m_frame, m_quads, kBackground, content);
    m_scene.endFrame(tree);
    m_text.endFrame();
    return m_frame;
}

} // namespace vantor::sdl
