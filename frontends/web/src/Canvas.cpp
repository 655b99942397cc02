#include "frontends/web/src/Canvas.hpp"

#include "frontends/web/src/Particles.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/Color.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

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

Letterbox Letterbox::fit(int w, int h) {
    Letterbox b;
    b.canvasW = std::max(1, w);
    b.canvasH = std::max(1, h);
    b.scale = std::min(b.canvasW / SceneTree::kDesignSize.x, b.canvasH / SceneTree::kDesignSize.y);
    b.offsetX = (b.canvasW - SceneTree::kDesignSize.x * b.scale) / 2;
    b.offsetY = (b.canvasH - SceneTree::kDesignSize.y * b.scale) / 2;
    return b;
}

CanvasRenderer::CanvasRenderer() = default;
CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::reset() {
    for (auto& [path, u] : m_pictures)
        if (!u.failed) vantor_js_drop_picture(u.id);
    m_pictures.clear();
    m_bytes = 0;
}

const CanvasRenderer::Uploaded* CanvasRenderer::picture(SceneTree& tree, const std::string& path) {
    auto it = m_pictures.find(path);
    if (it != m_pictures.end()) {
        Uploaded& u = it->second;
        if (!u.failed) {
            u.lastFrame = m_frame;
            return &u;
        }
        if (m_frame < u.retryAt) return nullptr;
    }
    auto img = tree.assets() ? tree.assets()->loadImage(path) : nullptr;
    Uploaded& u = m_pictures[path];
    if (!img || img->width <= 0 || img->height <= 0) {
        u.failed = true;
        u.retryAt = m_frame + kRetryFrames;
        return nullptr;
    }
    u.failed = false;
    u.id = m_nextId++;
    u.w = img->width;
    u.h = img->height;
    u.bytes = img->rgba.size();
    u.lastFrame = m_frame;
    vantor_js_upload_picture(u.id, u.w, u.h, img->rgba.data());
    m_bytes += u.bytes;
    evict();
    return &u;
}

void CanvasRenderer::evict() {
    while (m_bytes > kPictureBudget) {
        auto oldest = m_pictures.end();
        for (auto it = m_pictures.begin(); it != m_pictures.end(); ++it)
            if (!it->second.failed && it->second.lastFrame < m_frame &&
                (oldest == m_pictures.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        if (oldest == m_pictures.end()) return; // everything is on screen now
        vantor_js_drop_picture(oldest->second.id);
        m_bytes -= oldest->second.bytes;
        m_pictures.erase(oldest);
    }
}

void CanvasRenderer::pushTransform(const Transform2D& t, double opacity) {
    m_cmd.insert(m_cmd.end(), {float(t.a), float(t.b), float(t.c), float(t.d), float(t.tx),
                               float(t.ty), float(opacity)});
}

void CanvasRenderer::image(const Uploaded& img, const Transform2D& t, double opacity, double sx,
                           double sy, double sw, double sh, double dx, double dy, double dw,
                           double dh, bool flipH, const double tint[4]) {
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    Transform2D m = t;
    if (flipH) { // mirrored about the rectangle's vertical centre line
        Transform2D f;
        f.a = -1;
        f.tx = 2 * dx + dw;
        m = t * f;
    }
    m_cmd.push_back(float(Op::Image));
    m_cmd.push_back(float(img.id));
    pushTransform(m, opacity * tint[3]);
    m_cmd.insert(m_cmd.end(),
                 {float(sx), float(sy), float(sw), float(sh), float(dx), float(dy), float(dw),
                  float(dh), float(tint[0]), float(tint[1]), float(tint[2])});
    ++m_items;
}

void CanvasRenderer::drawPicture(SceneTree& tree, const Picture& p, const Transform2D& t,
                                 double opacity) {
    if (!p.picture()) return;
    const Uploaded* img = picture(tree, *p.picture());
    if (!img) return;
    double sx = 0, sy = 0, sw = img->w, sh = img->h;
    if (const auto& r = p.region()) {
        sx = (*r)[0];
        sy = (*r)[1];
        sw = (*r)[2];
        sh = (*r)[3];
    }
    double dw = sw, dh = sh;
    double dx = (p.centered() ? -dw / 2 : 0) + p.offset().x;
    double dy = (p.centered() ? -dh / 2 : 0) + p.offset().y;
    // A meter's "progress_value" (0 empty, 1 full) shows that much of the
    // picture from its left edge.
    if (auto pv = p.materialParam("progress_value"); pv && pv->isNumber()) {
        const double f = std::clamp(pv->asReal(), 0.0, 1.0);
        sw *= f;
        dw *= f;
    }
    const Color& c = p.color();
    const double tint[4] = {c.r, c.g, c.b, c.a};
    image(*img, t, opacity, sx, sy, sw, sh, dx, dy, dw, dh, p.flipH(), tint);
}

void CanvasRenderer::drawItem(SceneTree& tree, const DrawItem& item, const Transform2D& toDevice) {
    const Node* n = item.node;
    const Transform2D t = toDevice * item.screen;
    const double opacity = item.opacity;
    if (opacity <= 0) return;
    if (auto* p = dynamic_cast<const Picture*>(n)) {
        drawPicture(tree, *p, t, opacity);
    } else if (auto* r = dynamic_cast<const Rect*>(n)) {
        double x, y, w, h;
        r->localRect(x, y, w, h);
        const Color& c = r->color();
        if (c.a <= 0 || w <= 0 || h <= 0) return;
        m_cmd.push_back(float(Op::Rect));
        pushTransform(t, opacity * c.a);
        m_cmd.insert(m_cmd.end(),
                     {float(x), float(y), float(w), float(h), float(c.r), float(c.g), float(c.b)});
        ++m_items;
    } else if (auto* l = dynamic_cast<const Label*>(n)) {
        if (l->text().empty()) return;
        const Color& c = l->color();
        int align = l->align() == "center" ? 1 : l->align() == "right" ? 2 : 0;
        m_cmd.push_back(float(Op::Text));
        pushTransform(t, opacity * c.a);
        m_cmd.insert(m_cmd.end(), {float(m_text.size()), float(l->text().size()),
                                   float(l->fontSize()), float(l->size().x), float(l->size().y),
                                   float(align), float(c.r), float(c.g), float(c.b)});
        m_text += l->text();
        ++m_items;
    } else if (auto* b = dynamic_cast<const TouchArea*>(n)) {
        const auto& pic =
            b->looksPressed() && b->picturePressed() ? b->picturePressed() : b->picture();
        if (!pic) return;
        const Uploaded* img = picture(tree, *pic);
        if (!img) return;
        double x, y, w, h;
        b->localRect(x, y, w, h);
        // The face is drawn at its own size, centred on the touch box.
        const double cx = x + w / 2, cy = y + h / 2;
        const double white[4] = {1, 1, 1, 1};
        image(*img, t, opacity, 0, 0, img->w, img->h, cx - img->w / 2.0, cy - img->h / 2.0, img->w,
              img->h, false, white);
    } else if (auto* e = dynamic_cast<const ParticleEmitter*>(n)) {
        const Uploaded* img = e->picture() ? picture(tree, *e->picture()) : nullptr;
        const Color c = Color::parse(e->color()).value_or(Color{});
        forEachParticle(*e, [&](const Particle& pt) {
            Transform2D at = t * Transform2D::make(pt.position, pt.rotation, {pt.scale, pt.scale});
            const double a = opacity * pt.alpha * c.a;
            if (img) {
                const double tint[4] = {c.r, c.g, c.b, 1};
                image(*img, at, a, 0, 0, img->w, img->h, -img->w / 2.0, -img->h / 2.0, img->w,
                      img->h, false, tint);
            } else {
                m_cmd.push_back(float(Op::Dot));
                pushTransform(at, a);
                m_cmd.insert(m_cmd.end(), {float(kDotRadius), float(c.r), float(c.g), float(c.b)});
                ++m_items;
            }
        });
    }
}

void CanvasRenderer::present(SceneTree& tree, const Letterbox& box) {
    ++m_frame;
    m_cmd.clear();
    m_text.clear();
    m_items = 0;
    Transform2D toDevice;
    toDevice.a = toDevice.d = box.scale;
    toDevice.tx = box.offsetX;
    toDevice.ty = box.offsetY;
    // The frame header: canvas size and the design screen's place on it.
    m_cmd.insert(m_cmd.end(), {float(box.canvasW), float(box.canvasH), float(box.offsetX),
                               float(box.offsetY), float(box.scale)});
    for (const DrawItem& item : tree.drawList())
        drawItem(tree, item, toDevice);
    vantor_js_present(m_cmd.data(), int(m_cmd.size()), m_text.data(), int(m_text.size()));
}

} // namespace vantor::web
