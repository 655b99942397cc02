#include "frontends/web/src/Canvas.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/scene/SceneTree.hpp"

#include <emscripten.h>

#include <algorithm>

// The page's side (frontends/web/site/host.js) keeps the pictures and draws.
// JavaScript inside: not for clang-format.
// clang-format off
EM_JS(void, vantor_js_present, (const float* cmds, int count, const char* text, int textLen), {
    VantorHost.present(HEAPF32.subarray(cmds >> 2, (cmds >> 2) + count),
                       HEAPU8.subarray(text, text + textLen));
});
EM_JS(void, vantor_js_upload_picture, (int id, int w, int h, const unsigned char* rgba),
      { VantorHost.uploadPicture(id, w, h, HEAPU8.subarray(rgba, rgba + w * h * 4)); });
EM_JS(void, vantor_js_drop_picture, (int id), { VantorHost.dropPicture(id); });
// clang-format on

namespace vantor::web {

namespace {
// Decoded pictures the page may hold at once; the least recently drawn go
// first (a phone has far less memory than a desktop).
constexpr std::size_t kPictureBudget = std::size_t(192) << 20;
// A picture that cannot be loaded is looked for again now and then.
constexpr std::uint64_t kRetryFrames = 60;
} // namespace

CanvasRenderer::CanvasRenderer() = default;
CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::reset() {
    for (auto& [path, u] : m_pictures)
        if (!u.failed) vantor_js_drop_picture(u.id);
    m_pictures.clear();
    m_bytes = 0;
}

std::optional<PictureInfo> CanvasRenderer::picture(const std::string& path) {
    auto it = m_pictures.find(path);
    if (it != m_pictures.end()) {
        Uploaded& u = it->second;
        if (!u.failed) {
            u.lastFrame = m_frameNumber;
            return PictureInfo{PictureHandle(u.id), u.w, u.h};
        }
        if (m_frameNumber < u.retryAt) return std::nullopt;
    }
    auto img = m_assets ? m_assets->loadImage(path) : nullptr;
    Uploaded& u = m_pictures[path];
    if (!img || img->width <= 0 || img->height <= 0) {
        u.failed = true;
        u.retryAt = m_frameNumber + kRetryFrames;
        return std::nullopt;
    }
    u.failed = false;
    u.id = m_nextId++;
    u.w = img->width;
    u.h = img->height;
    u.bytes = img->rgba.size();
    u.lastFrame = m_frameNumber;
    vantor_js_upload_picture(u.id, u.w, u.h, img->rgba.data());
    m_bytes += u.bytes;
    const PictureInfo info{PictureHandle(u.id), u.w, u.h};
    evict();
    return info;
}

void CanvasRenderer::evict() {
    while (m_bytes > kPictureBudget) {
        auto oldest = m_pictures.end();
        for (auto it = m_pictures.begin(); it != m_pictures.end(); ++it)
            if (!it->second.failed && it->second.lastFrame < m_frameNumber &&
                (oldest == m_pictures.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        if (oldest == m_pictures.end()) return; // everything is on screen now
        vantor_js_drop_picture(oldest->second.id);
        m_bytes -= oldest->second.bytes;
        m_pictures.erase(oldest);
    }
}

void CanvasRenderer::present(SceneTree& tree, const Letterbox& box) {
    ++m_frameNumber;
    m_assets = tree.assets();
    drawScene(tree, box, *this, m_list);
    m_frame.encode(m_list);
    vantor_js_present(m_frame.numbers.data(), int(m_frame.numbers.size()), m_frame.text.data(),
                      int(m_frame.text.size()));
}

} // namespace vantor::web
