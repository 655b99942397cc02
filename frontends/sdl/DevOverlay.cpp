/*
 * Describes the running scene in three lines of text and turns them into quads for the frame. The
 * text draws on the smoothed frame time, the tree's root and a hit test under the pointer. The
 * caller passes the finished lines on to the drawing step, which renders them as one texture over
 * a dark panel.
 */
#include "frontends/sdl/DevOverlay.hpp"

#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/scene/Script.hpp"
#include "frontends/sdl/TextRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace vantor::sdl {

void DevOverlay::frameTime(double seconds) {
    const double ms = seconds * 1000.0;
    // The first frame is taken as it is; after that each one moves the figure by a tenth of the
    // difference. A frame of 26 ms after a steady 16 ms gives 16 * 0.9 + 26 * 0.1 = 17 ms.
    m_frameMs = m_frameMs <= 0 ? ms : m_frameMs * 0.9 + ms * 0.1;
}

const Node* DevOverlay::elementAt(const SceneTree& tree, Vec2 point) {
    const auto items = tree.drawList();
    // Walks the list from its end, because what is drawn last lies on top.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        double x, y, w, h;
        if (!it->node->localRect(x, y, w, h)) continue;
        // The point is taken into the element's own space, so a turned or scaled element is tested
        // against its plain rectangle. The right and bottom edges are outside, so neighbours that
        // touch do not both claim a point.
        const Vec2 local = it->screen.inverse().apply(point);
        if (local.x >= x && local.x < x + w && local.y >= y && local.y < y + h) return it->node;
    }
    return nullptr;
}

namespace {

std::string fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

// The root controller's screen code, by member name where it has one.
std::string screenField(const Node& root) {
    const Script* s = root.script();
    // With no script or no such field the result is empty, and the caller leaves that part of the
    // line out.
    if (!s) return {};
    const FieldDef* f = s->scriptClass().findField("current_scene");
    if (!f) return {};
    const Value v = f->get(*s);
    // An enum value missing from its table falls through to the JSON text below.
    if (f->enumTable && v.isInt()) {
        auto name = f->enumTable->nameOf(static_cast<int>(v.asInt()));
        if (!name.empty()) return std::string(name);
    }
    return v.toJson().dump();
}

} // namespace

std::vector<std::string> DevOverlay::lines(const SceneTree& tree,
                                           const std::function<Node*(SceneTree&)>& mounted,
                                           std::optional<Vec2> pointer,
                                           const std::string& extra) const {
    std::vector<std::string> out;
    // Zero until a frame has been timed, which avoids a division by zero; 16.7 ms reads as 60 fps.
    const double fps = m_frameMs > 0 ? 1000.0 / m_frameMs : 0;
    out.push_back("frame " + fixed(m_frameMs, 1) + " ms (" + fixed(fps, 0) + " fps)" + extra);
    std::string screen = "screen: ";
    if (const Node* root = tree.root()) {
        screen += root->name();
        if (auto code = screenField(*root); !code.empty()) screen += " / " + code;
        if (mounted) {
            // The hook's type takes a mutable tree, so the const is cast off for this call; a hook
            // that altered the tree would do so behind a const reference.
            if (const Node* m = mounted(const_cast<SceneTree&>(tree))) screen += " / " + m->name();
        }
    } else {
        screen += "(none)";
    }
    out.push_back(screen);
    const Vec2 p = pointer.value_or(tree.pointer());
    std::string under = "pointer (" + fixed(p.x, 0) + ", " + fixed(p.y, 0) + "): ";
    if (const Node* n = elementAt(tree, p))
        under += n->path() + " [" + n->kindName() + "]";
    else
        under += "-";
    out.push_back(under);
    return out;
}

void DevOverlay::addQuads(const std::vector<std::string>& lines, const Letterbox& frame,
                          TextRenderer& text, std::vector<Quad>& out) const {
    std::string all;
    for (const auto& l : lines)
        all += (all.empty() ? "" : "\n") + l;
    // Readable at any window size, never larger than a sixth of its height per line.
    const int px = std::clamp(static_cast<int>(frame.height / 40), 11, 22);
    const Texture* t = text.render(all, px, 0, TextRenderer::Align::Left, TextRenderer::Face::Mono);
    if (!t) return;
    const double pad = px * 0.5;
    // Pushed ahead of the text so that it lies beneath it. At size 22 the margin is 11, so a text
    // of 300 by 60 gets a panel of 322 by 82.
    Quad panel;
    panel.x = 0;
    panel.y = 0;
    panel.w = t->width + 2 * pad;
    panel.h = t->height + 2 * pad;
    panel.tint = Color{0, 0, 0, 0.7};
    out.push_back(panel);
    Quad q;
    // The quad only points at the renderer's texture, which therefore has to last until the quads
    // are drawn.
    q.texture = t;
    q.x = pad;
    q.y = pad;
    q.w = t->width;
    q.h = t->height;
    q.sw = t->width;
    q.sh = t->height;
    q.tint = Color{0.6, 1.0, 0.6, 1.0};
    out.push_back(q);
}

} // namespace vantor::sdl
