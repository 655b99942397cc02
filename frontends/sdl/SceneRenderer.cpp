#include "frontends/sdl/SceneRenderer.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"
#include "frontends/sdl/Particles.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace vantor::sdl {

namespace {

std::optional<double> number(const std::optional<Value>& v) {
    if (!v || !v->isNumber()) return std::nullopt;
    const double d = v->asReal();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

Color faded(Color c, double opacity) {
    c.a *= opacity;
    return c;
}

// Every asset path an element of the tree names as its look.
void namedPictures(const Node& n, std::unordered_set<std::string>& out) {
    if (const auto* p = dynamic_cast<const Picture*>(&n)) {
        if (p->picture()) out.insert(*p->picture());
    } else if (const auto* b = dynamic_cast<const TouchArea*>(&n)) {
        if (b->picture()) out.insert(*b->picture());
        if (b->picturePressed()) out.insert(*b->picturePressed());
    } else if (const auto* e = dynamic_cast<const ParticleEmitter*>(&n)) {
        if (e->picture()) out.insert(*e->picture());
    }
    for (const auto& c : n.children())
        namedPictures(*c, out);
}

} // namespace

SceneRenderer::SceneRenderer(AssetStore* assets, TextRenderer* text)
    : m_assets(assets), m_text(text) {}

SceneRenderer::~SceneRenderer() = default;

const Texture* SceneRenderer::texture(const std::string& path) {
    if (auto it = m_textures.find(path); it != m_textures.end()) return it->second.texture.get();
    Entry& e = m_textures[path];
    if (m_assets) {
        if (auto image = m_assets->loadImage(path)) {
            auto t = std::make_unique<Texture>(Texture::fromImage(*image));
            if (t->width > 0) {
                e.texture = std::move(t);
                ++m_prepared;
            }
        }
    }
    return e.texture.get();
}

std::size_t SceneRenderer::texturesHeld() const {
    std::size_t n = 0;
    for (const auto& [path, e] : m_textures)
        if (e.texture) ++n;
    return n;
}

void SceneRenderer::build(const SceneTree& tree, const Transform2D& designToPixels, PixelRect clip,
                          std::vector<Quad>& out) {
    const std::size_t before = out.size();
    for (const DrawItem& item : tree.drawList()) {
        if (!(item.opacity > 0)) continue;
        addNode(*item.node, designToPixels * item.screen, item.opacity, clip, out);
    }
    m_lastQuads = out.size() - before;
}

void SceneRenderer::addNode(const Node& n, const Transform2D& m, double opacity, PixelRect clip,
                            std::vector<Quad>& out) {
    Quad q;
    q.toPixels = m;
    q.clip = clip;

    if (const auto* pic = dynamic_cast<const Picture*>(&n)) {
        if (!pic->picture()) return;
        const Texture* t = texture(*pic->picture());
        if (!t) return;
        double sx = 0, sy = 0, sw = t->width, sh = t->height;
        if (const auto& r = pic->region()) {
            // A region is cut to the picture; its size is the drawn size.
            sx = std::clamp((*r)[0], 0.0, double(t->width));
            sy = std::clamp((*r)[1], 0.0, double(t->height));
            sw = std::clamp((*r)[2], 0.0, t->width - sx);
            sh = std::clamp((*r)[3], 0.0, t->height - sy);
        }
        double w = pic->region() ? (*pic->region())[2] : t->width;
        double h = pic->region() ? (*pic->region())[3] : t->height;
        double x = (pic->centered() ? -w / 2 : 0) + pic->offset().x;
        double y = (pic->centered() ? -h / 2 : 0) + pic->offset().y;
        // The aspect keeper's ratio (vertical over horizontal scale): the
        // picture is cut so its content keeps its own proportions inside
        // the stretched rectangle.
        if (auto ratio = number(pic->materialParam("aspek_rasio")); ratio && *ratio > 0) {
            if (*ratio < 1) {
                const double cut = sh * *ratio;
                sy += (sh - cut) / 2;
                sh = cut;
            } else if (*ratio > 1) {
                const double cut = sw / *ratio;
                sx += (sw - cut) / 2;
                sw = cut;
            }
        }
        // A meter: only that fraction is drawn, from the left for a wide
        // picture and from the bottom for a tall one.
        if (auto progress = number(pic->materialParam("progress_value"))) {
            const double f = std::clamp(*progress, 0.0, 1.0);
            if (w >= h) {
                if (pic->flipH()) sx += sw * (1 - f);
                sw *= f;
                w *= f;
            } else {
                sy += sh * (1 - f);
                y += h * (1 - f);
                sh *= f;
                h *= f;
            }
        }
        q.texture = t;
        q.x = x;
        q.y = y;
        q.w = w;
        q.h = h;
        q.sx = sx;
        q.sy = sy;
        q.sw = sw;
        q.sh = sh;
        q.flipH = pic->flipH();
        q.tint = faded(pic->color(), opacity);
        out.push_back(q);
        return;
    }

    if (const auto* rect = dynamic_cast<const Rect*>(&n)) {
        rect->localRect(q.x, q.y, q.w, q.h);
        q.tint = faded(rect->color(), opacity);
        out.push_back(q);
        return;
    }

    if (const auto* label = dynamic_cast<const Label*>(&n)) {
        if (!m_text || label->text().empty() || !(label->fontSize() > 0)) return;
        // Rendered at the size it shows on the screen, so it stays sharp.
        const double k = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
        const int px = std::clamp(static_cast<int>(std::lround(label->fontSize() * k)), 4, 400);
        const double toLocal = label->fontSize() / px;
        const double boxW = label->size().x;
        const int wrap = boxW > 0 ? static_cast<int>(std::lround(boxW / toLocal)) : 0;
        const std::string& a = label->align();
        const auto align = a == "center"  ? TextRenderer::Align::Center
                           : a == "right" ? TextRenderer::Align::Right
                                          : TextRenderer::Align::Left;
        const Texture* t = m_text->render(label->text(), px, wrap, align);
        if (!t) return;
        q.texture = t;
        q.w = t->width * toLocal;
        q.h = t->height * toLocal;
        q.x = align == TextRenderer::Align::Center  ? (boxW - q.w) / 2
              : align == TextRenderer::Align::Right ? boxW - q.w
                                                    : 0;
        q.y = 0;
        q.sw = t->width;
        q.sh = t->height;
        q.tint = faded(label->color(), opacity);
        out.push_back(q);
        return;
    }

    if (const auto* button = dynamic_cast<const TouchArea*>(&n)) {
        const auto& path = button->looksPressed() && button->picturePressed()
                               ? button->picturePressed()
                               : button->picture();
        if (!path) return;
        const Texture* t = texture(*path);
        if (!t) return;
        double bx, by, bw, bh;
        button->localRect(bx, by, bw, bh);
        // The face fits its touch box, keeping its proportions.
        const double s = std::min(bw / t->width, bh / t->height);
        if (!(s > 0)) return;
        q.texture = t;
        q.w = t->width * s;
        q.h = t->height * s;
        q.x = bx + (bw - q.w) / 2;
        q.y = by + (bh - q.h) / 2;
        q.sw = t->width;
        q.sh = t->height;
        q.tint = faded(Color{}, opacity);
        out.push_back(q);
        return;
    }

    if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(&n)) {
        const Texture* t = emitter->picture() ? texture(*emitter->picture()) : nullptr;
        const Color color = Color::parse(emitter->color()).value_or(Color{});
        for (const Particle& p : particlesOf(*emitter)) {
            const double s = emitter->particleScale() * p.scale;
            if (!(s > 0) || !(p.opacity > 0)) continue;
            Quad pq = q;
            pq.toPixels = m * Transform2D::make(p.position, p.rotation, {s, s});
            if (t) {
                pq.texture = t;
                pq.w = t->width;
                pq.h = t->height;
                pq.sw = t->width;
                pq.sh = t->height;
            } else {
                pq.w = pq.h = 14;
            }
            pq.x = -pq.w / 2;
            pq.y = -pq.h / 2;
            pq.tint = faded(color, opacity * p.opacity);
            out.push_back(pq);
        }
    }
}

void SceneRenderer::endFrame(const SceneTree& tree) {
    if (m_textures.empty()) return;
    std::unordered_set<std::string> named;
    if (tree.root()) namedPictures(*tree.root(), named);
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (!named.count(it->first))
            it = m_textures.erase(it);
        else
            ++it;
    }
}

} // namespace vantor::sdl
