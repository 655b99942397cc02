#include "frontends/sdl/SceneRenderer.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/scene/SceneTree.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace vantor::sdl {

namespace {
// A hinted picture no element names yet is kept this many frames.
constexpr std::uint64_t kHintFrames = 600;
// A text made ahead and not drawn for this many frames is no longer wanted.
constexpr std::uint64_t kTextFrames = 60;
// Text jobs share the workers' keys with pictures' asset paths.
const std::string kTextJob = "\x1f"
                             "text/";
} // namespace

SceneRenderer::SceneRenderer(AssetStore* assets, TextRenderer* text)
    : m_assets(assets), m_text(text), m_ahead([](Image&& image) -> std::shared_ptr<const void> {
          auto t = std::make_shared<const Texture>(Texture::fromImage(image));
          if (t->width <= 0) return nullptr;
          return t;
      }) {}

SceneRenderer::~SceneRenderer() = default;

SceneRenderer::Entry& SceneRenderer::ask(const std::string& path) {
    Entry& e = m_textures[path];
    if (e.texture || e.failed || m_ahead.requested(path)) return e;
    auto file = m_assets ? m_assets->resolve(path) : std::nullopt;
    if (!file)
        e.failed = true;
    else
        m_ahead.request(path, std::move(*file));
    return e;
}

const Texture* SceneRenderer::texture(const std::string& path) {
    Entry& e = ask(path);
    if (e.texture || e.failed) return e.texture.get();
    auto made = m_ahead.take(path, m_wait);
    if (!made) { // still on its way
        ++m_leftOut;
        return nullptr;
    }
    e.texture = std::static_pointer_cast<const Texture>(*made);
    if (e.texture)
        ++m_prepared;
    else
        e.failed = true;
    return e.texture.get();
}

std::optional<PictureInfo> SceneRenderer::picture(const std::string& path) {
    const Texture* t = texture(path);
    if (!t) return std::nullopt;
    return PictureInfo{reinterpret_cast<PictureHandle>(t), t->width, t->height};
}

void SceneRenderer::picturesSoon(const std::vector<std::string>& paths) {
    for (const auto& path : paths)
        ask(path).keepUntil = m_frame + kHintFrames;
}

std::size_t SceneRenderer::textureBytes() const {
    std::size_t n = 0;
    for (const auto& [path, e] : m_textures)
        if (e.texture) n += e.texture->bytes();
    return n;
}

// Every picture the tree names is started on as soon as the tree's shape
// changes, all at once, so the workers decode them side by side.
void SceneRenderer::askAhead(const SceneTree& tree) {
    if (!tree.root() || tree.structureVersion() == m_structure) return;
    m_structure = tree.structureVersion();
    std::unordered_set<std::string> named;
    namedPictures(tree, named);
    for (const auto& path : named)
        ask(path);
}

std::size_t SceneRenderer::texturesHeld() const {
    std::size_t n = 0;
    for (const auto& [path, e] : m_textures)
        if (e.texture) ++n;
    return n;
}

void SceneRenderer::harvest() {
    if (m_ahead.outstanding() == 0) return;
    for (auto& [path, e] : m_textures) {
        if (e.texture || e.failed) continue;
        auto made = m_ahead.take(path, false);
        if (!made) continue;
        e.texture = std::static_pointer_cast<const Texture>(*made);
        if (e.texture)
            ++m_prepared;
        else
            e.failed = true;
    }
}

void SceneRenderer::build(const SceneTree& tree, const Letterbox& box, std::vector<Quad>& out) {
    m_reshaped = tree.root() && tree.structureVersion() != m_structure;
    askAhead(tree);
    harvest();
    drawScene(tree, box, *this, m_list);
    toQuads(m_list, out);
    m_reshaped = false;
}

void SceneRenderer::toQuads(const DrawList& list, std::vector<Quad>& out) {
    const std::size_t before = out.size();
    prepareTexts(list);
    for (std::size_t i = 0; i < list.cmds.size(); ++i) {
        const DrawCmd& c = list.cmds[i];
        Quad q;
        q.toPixels = c.toPixels;
        q.clip = list.clip;
        q.tint = c.tint;
        q.blend = c.blend;
        switch (c.kind) {
        case DrawKind::Picture:
            q.texture = reinterpret_cast<const Texture*>(c.picture);
            q.x = c.x;
            q.y = c.y;
            q.w = c.w;
            q.h = c.h;
            q.sx = c.sx;
            q.sy = c.sy;
            q.sw = c.sw;
            q.sh = c.sh;
            q.flipH = c.flipH;
            if (!m_wait) prescaled(q);
            break;
        case DrawKind::Fill:
            q.x = c.x;
            q.y = c.y;
            q.w = c.w;
            q.h = c.h;
            break;
        case DrawKind::Text:
            if (!m_texts[i]) continue;
            textQuad(c, *m_texts[i], q);
            break;
        }
        out.push_back(q);
    }
    m_lastQuads = out.size() - before;
}

// A big picture drawn neither turned nor mirrored at a scale other than
// one is drawn from a copy made at its size on the screen, when there is
// one (the window only: screenshots keep drawing exactly as they did).
void SceneRenderer::prescaled(Quad& q) {
    const Transform2D& m = q.toPixels;
    if (!q.texture || q.flipH || m.b != 0 || m.c != 0 || !(m.a > 0) || !(m.d > 0)) return;
    const double pw = q.w * m.a, ph = q.h * m.d;
    if (pw * ph < LayerScaler::kMinPixels) return;
    if (std::abs(pw - q.sw) < 0.5 && std::abs(ph - q.sh) < 0.5) return; // one to one already
    // Whole texels only: a cut that falls between texels is filtered as drawn.
    const int sx = static_cast<int>(q.sx), sy = static_cast<int>(q.sy);
    const int sw = static_cast<int>(q.sw), sh = static_cast<int>(q.sh);
    if (sx != q.sx || sy != q.sy || sw != q.sw || sh != q.sh) return;
    const int w = static_cast<int>(std::lround(pw)), h = static_cast<int>(std::lround(ph));
    const Texture* copy = m_scaler.scaled(q.texture, sx, sy, sw, sh, w, h);
    if (!copy) return;
    q.toPixels = Transform2D{1, 0, 0, 1, m.tx + q.x * m.a, m.ty + q.y * m.d};
    q.texture = copy;
    q.x = q.y = q.sx = q.sy = 0;
    q.w = q.sw = w;
    q.h = q.sh = h;
}

namespace {
// The text is rendered at the size it shows on the screen, so it stays
// sharp.
int textPixels(const DrawCmd& c) {
    const Transform2D& m = c.toPixels;
    const double k = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    return std::clamp(static_cast<int>(std::lround(c.fontSize * k)), 4, 400);
}

TextRenderer::Request textRequest(const DrawCmd& c, std::string_view text) {
    const int px = textPixels(c);
    const double toLocal = c.fontSize / px;
    const int wrap = c.w > 0 ? static_cast<int>(std::lround(c.w / toLocal)) : 0;
    const auto align = c.align == TextAlign::Center  ? TextRenderer::Align::Center
                       : c.align == TextAlign::Right ? TextRenderer::Align::Right
                                                     : TextRenderer::Align::Left;
    return TextRenderer::Request(text, px, wrap, align, TextRenderer::Face::Sans);
}
} // namespace

void SceneRenderer::prepareTexts(const DrawList& list) {
    m_texts.assign(list.cmds.size(), nullptr);
    if (!m_text || !m_text->available()) return;
    // Each text is kept, made here, or asked of the workers; those asked
    // for are all asked before any is waited for, so they are made side by
    // side.
    std::vector<std::pair<std::size_t, std::string>> coming;
    for (std::size_t i = 0; i < list.cmds.size(); ++i) {
        const DrawCmd& c = list.cmds[i];
        if (c.kind != DrawKind::Text) continue;
        TextRenderer::Request r = textRequest(c, list.textOf(c));
        std::string key = r.key();
        if (auto kept = m_text->kept(key)) {
            m_texts[i] = *kept;
            continue;
        }
        std::string job = kTextJob + key;
        if (!m_ahead.requested(job)) {
            // What costs is a size's first text (its font opened, its
            // shaping set up, its glyphs drawn); at a size in use a text
            // is quick, and a page of them shows with its words.
            if (!m_wait && (!m_reshaped || m_text->opened(r.face, r.pixelSize))) {
                m_texts[i] = m_text->keep(key, m_text->make(r));
                continue;
            }
            m_ahead.request(job, [text = m_text, r = std::move(r)] {
                return std::shared_ptr<const void>(text->make(r));
            });
        }
        m_textsAhead[std::move(job)] = m_frame;
        coming.emplace_back(i, std::move(key));
    }
    for (auto& [i, key] : coming) {
        if (auto kept = m_text->kept(key)) { // the same text twice in the frame
            m_texts[i] = *kept;
            continue;
        }
        const std::string job = kTextJob + key;
        auto made = m_ahead.take(job, m_wait);
        if (!made) {
            ++m_textsLeftOut;
            continue;
        }
        m_textsAhead.erase(job);
        m_texts[i] = m_text->keep(key, std::static_pointer_cast<const Texture>(*made));
    }
}

// The text is placed in its box as the command aligns it.
void SceneRenderer::textQuad(const DrawCmd& c, const Texture& t, Quad& q) const {
    const double toLocal = c.fontSize / textPixels(c);
    q.texture = &t;
    q.w = t.width * toLocal;
    q.h = t.height * toLocal;
    q.x = c.x + (c.align == TextAlign::Center  ? (c.w - q.w) / 2
                 : c.align == TextAlign::Right ? c.w - q.w
                                               : 0);
    q.y = c.y;
    q.sw = t.width;
    q.sh = t.height;
}

void SceneRenderer::endFrame(const SceneTree& tree) {
    ++m_frame;
    for (auto it = m_textsAhead.begin(); it != m_textsAhead.end();) {
        if (m_frame - it->second > kTextFrames) {
            m_ahead.cancel(it->first);
            it = m_textsAhead.erase(it);
        } else {
            ++it;
        }
    }
    std::unordered_set<std::string> named;
    namedPictures(tree, named);
    auto kept = [&](const std::pair<const std::string, Entry>& e) {
        return named.count(e.first) || m_frame <= e.second.keepUntil;
    };
    // Copies made of textures about to go are let go of first.
    std::unordered_set<const Texture*> staying;
    for (const auto& e : m_textures)
        if (e.second.texture && kept(e)) staying.insert(e.second.texture.get());
    m_scaler.endFrame([&](const Texture* t) { return staying.count(t) != 0; });
    // What goes is let go of by a worker: a screen's pictures handed back
    // to the system cost the frame that leaves it tens of milliseconds.
    auto going = std::make_shared<std::vector<std::shared_ptr<const Texture>>>();
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (!kept(*it)) {
            m_ahead.cancel(it->first);
            if (it->second.texture) going->push_back(std::move(it->second.texture));
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
    if (!going->empty()) m_ahead.letGo(std::move(going));
}

} // namespace vantor::sdl
