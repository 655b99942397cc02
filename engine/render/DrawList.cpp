/*
 * Turns the scene tree into a flat list of commands for a back end to play in order. drawScene
 * resets the list, then hands the items of the tree's draw list to drawElement, which picks a rule
 * by the element's C++ type; the rule appends its commands with the opacity folded into the tint.
 * Label text collects in one shared string that commands point into by offset. An element whose
 * picture cannot be had adds nothing, except an emitter, which falls back to plain squares.
 * namedPictures is a separate walk that gathers asset paths.
 */
#include "engine/render/DrawList.hpp"

#include "engine/render/Particles.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/SceneTree.hpp"

#include <algorithm>
#include <cmath>

namespace vantor {

namespace {

// Gives none for a missing, non-numeric, infinite or NaN value, so the clamp and the divisions in
// addPicture get finite numbers.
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

// The edge a meter fills from.
enum class Edge { Left, Right, Top, Bottom };

// "progress_from" names the edge; without it a wide meter fills from the
// left and a tall one from the bottom, as a bar and a gauge do.
Edge meterEdge(const Picture& p, double w, double h) {
    // A text that names no edge falls through to the shape rule below, as does a value that isn't
    // text.
    if (auto from = p.materialParam("progress_from"); from && from->isText()) {
        const std::string& s = from->asText();
        if (s == "left") return Edge::Left;
        if (s == "right") return Edge::Right;
        if (s == "top") return Edge::Top;
        if (s == "bottom") return Edge::Bottom;
    }
    // A square meter counts as wide and fills from the left.
    return w >= h ? Edge::Left : Edge::Bottom;
}

void addPicture(const Picture& pic, const Transform2D& m, double opacity, PictureSource& pictures,
                DrawList& out) {
    if (!pic.picture()) return;
    const auto info = pictures.picture(*pic.picture());
    if (!info || info->width <= 0 || info->height <= 0) return;
    DrawCmd q;
    q.kind = DrawKind::Picture;
    q.toPixels = m;
    q.picture = info->handle;
    q.flipH = pic.flipH();
    q.tint = faded(pic.color(), opacity);
    q.blend = pic.blend();
    const double tw = info->width, th = info->height;
    double sx = 0, sy = 0, sw = tw, sh = th;
    double w = tw, h = th;
    if (const auto& r = pic.region()) {
        // The region's size is the drawn size; what it reads is cut to the
        // picture.
        sx = std::clamp((*r)[0], 0.0, tw);
        // The start is clamped before the size, so the limit tw - sx cannot be negative. For a
        // picture 100 texels wide, a region at 80 with width 50 reads 20 texels (sx 80, sw 20) but
        // still covers 50 units.
        sy = std::clamp((*r)[1], 0.0, th);
        sw = std::clamp((*r)[2], 0.0, tw - sx);
        sh = std::clamp((*r)[3], 0.0, th - sy);
        w = (*r)[2];
        h = (*r)[3];
    }
    // Placed with the full size, before a meter shrinks it, so a centred meter keeps its fixed
    // edge instead of closing in on its middle.
    double x = (pic.centered() ? -w / 2 : 0) + pic.offset().x;
    double y = (pic.centered() ? -h / 2 : 0) + pic.offset().y;
    // The aspect keeper's ratio (vertical over horizontal scale): the
    // picture is cut, centred, so its content keeps its own proportions
    // inside the stretched rectangle.
    if (auto ratio = number(pic.materialParam("aspek_rasio")); ratio && *ratio > 0) {
        // The cut comes off the source rectangle alone; the drawn size stays. A ratio of 0.5 on a
        // source 80 texels high keeps 40 of them and moves sy down by 20; a ratio of 2 does the
        // same across the width.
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
    // A meter: only that fraction of the rectangle is drawn, with the part
    // of the picture that shows there, growing from one edge.
    if (auto progress = number(pic.materialParam("progress_value"))) {
        const double f = std::clamp(*progress, 0.0, 1.0);
        switch (meterEdge(pic, w, h)) {
        case Edge::Left:
            // Flipped, the left of the rectangle shows the right end of the source, so the source
            // start moves instead of the drawn one. With sw 100, w 200 and progress 0.25, sx moves
            // by 75, sw becomes 25 and w becomes 50.
            if (pic.flipH()) sx += sw * (1 - f);
            sw *= f;
            w *= f;
            break;
        case Edge::Right:
            // The drawn part starts later by what is left out: with w 200 and progress 0.25, x
            // moves by 150. Each move of sx or x must use the full size, so it comes before the
            // size is multiplied.
            if (!pic.flipH()) sx += sw * (1 - f);
            sw *= f;
            x += w * (1 - f);
            w *= f;
            break;
        case Edge::Top:
            sh *= f;
            h *= f;
            break;
        case Edge::Bottom:
            sy += sh * (1 - f);
            sh *= f;
            y += h * (1 - f);
            h *= f;
            break;
        }
    }
    // Written as negations so that NaN is turned away too. A meter at progress 0 ends here,
    // without a command.
    if (!(w > 0) || !(h > 0) || !(sw > 0) || !(sh > 0)) return;
    q.x = x;
    q.y = y;
    q.w = w;
    q.h = h;
    q.sx = sx;
    q.sy = sy;
    q.sw = sw;
    q.sh = sh;
    out.cmds.push_back(q);
}

void addLabel(const Label& label, const Transform2D& m, double opacity, DrawList& out) {
    // x and y stay 0 below, so the text's rectangle starts at the label's own origin.
    if (label.text().empty() || !(label.fontSize() > 0)) return;
    DrawCmd q;
    q.kind = DrawKind::Text;
    q.toPixels = m;
    q.w = label.size().x;
    q.h = label.size().y;
    q.tint = faded(label.color(), opacity);
    q.fontSize = label.fontSize();
    q.lineHeight = label.fontSize() * kLineSpacing;
    const std::string& a = label.align();
    q.align = a == "center" ? TextAlign::Center : a == "right" ? TextAlign::Right : TextAlign::Left;
    // Taken before the text is appended, so it marks where this label begins. Offsets, unlike
    // pointers, stay right when the shared string grows and moves.
    q.textOffset = static_cast<std::uint32_t>(out.text.size());
    q.textLength = static_cast<std::uint32_t>(label.text().size());
    out.text += label.text();
    out.cmds.push_back(q);
}

void addButton(const TouchArea& button, const Transform2D& m, double opacity,
               PictureSource& pictures, DrawList& out) {
    // A pressed button without a pressed picture keeps showing its normal one.
    const auto& path = button.looksPressed() && button.picturePressed() ? button.picturePressed()
                                                                        : button.picture();
    if (!path) return;
    const auto info = pictures.picture(*path);
    if (!info || info->width <= 0 || info->height <= 0) return;
    double bx, by, bw, bh;
    if (!button.localRect(bx, by, bw, bh)) return;
    // The face fits its touch box, keeping its proportions, centred.
    const double s = std::min(bw / info->width, bh / info->height);
    if (!(s > 0)) return;
    DrawCmd q;
    q.kind = DrawKind::Picture;
    q.toPixels = m;
    q.picture = info->handle;
    q.w = info->width * s;
    q.h = info->height * s;
    q.x = bx + (bw - q.w) / 2;
    q.y = by + (bh - q.h) / 2;
    q.sw = info->width;
    q.sh = info->height;
    q.tint = faded(Color{}, opacity);
    out.cmds.push_back(q);
}

void addParticles(const ParticleEmitter& emitter, const Transform2D& m, double opacity,
                  PictureSource& pictures, DrawList& out) {
    // A missing or empty picture doesn't stop the burst: its particles are drawn as squares with
    // side kParticleDot.
    const auto info = emitter.picture() ? pictures.picture(*emitter.picture()) : std::nullopt;
    const bool sprite = info && info->width > 0 && info->height > 0;
    // A colour text that fails to parse gives the default colour.
    const Color color = Color::parse(emitter.color()).value_or(Color{});
    for (const Particle& p : particlesOf(emitter)) {
        if (!(p.scale > 0) || !(p.opacity > 0)) continue;
        DrawCmd q;
        // The particle's own turn, scale and position apply first, then the emitter's transform,
        // since particle positions are in the emitter's units.
        q.toPixels = m * Transform2D::make(p.position, p.rotation, {p.scale, p.scale});
        if (sprite) {
            q.kind = DrawKind::Picture;
            q.picture = info->handle;
            q.w = q.sw = info->width;
            q.h = q.sh = info->height;
        } else {
            q.kind = DrawKind::Fill;
            q.w = q.h = kParticleDot;
        }
        // Centred on the origin, so the particle turns and shrinks about its middle.
        q.x = -q.w / 2;
        q.y = -q.h / 2;
        q.tint = faded(color, opacity * p.opacity);
        q.blend = emitter.blend();
        out.cmds.push_back(q);
    }
}

} // namespace

void drawElement(const Node& n, const Transform2D& m, double opacity, PictureSource& pictures,
                 DrawList& out) {
    // Covers NaN as well as zero, so the rules below can rely on a positive opacity.
    if (!(opacity > 0)) return;
    // The first type that matches decides; a node of none of these types adds no command.
    if (const auto* pic = dynamic_cast<const Picture*>(&n)) {
        addPicture(*pic, m, opacity, pictures, out);
    } else if (const auto* rect = dynamic_cast<const Rect*>(&n)) {
        DrawCmd q;
        q.kind = DrawKind::Fill;
        q.toPixels = m;
        rect->localRect(q.x, q.y, q.w, q.h);
        q.tint = faded(rect->color(), opacity);
        q.blend = rect->blend();
        if (q.w > 0 && q.h > 0 && q.tint.a > 0) out.cmds.push_back(q);
    } else if (const auto* label = dynamic_cast<const Label*>(&n)) {
        addLabel(*label, m, opacity, out);
    } else if (const auto* button = dynamic_cast<const TouchArea*>(&n)) {
        addButton(*button, m, opacity, pictures, out);
    } else if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(&n)) {
        addParticles(*emitter, m, opacity, pictures, out);
    }
}

void drawScene(const SceneTree& tree, const Letterbox& box, PictureSource& pictures,
               DrawList& out) {
    // All fields are set or emptied here, so the same DrawList can be used again frame after
    // frame, keeping the memory of its command vector.
    out.box = box;
    out.clip = box.content();
    out.background = kScreenBackground;
    out.cmds.clear();
    out.text.clear();
    // The frame transform goes on the left of the product below: an element's own transform takes
    // it to design units first, then this one to pixels.
    const Transform2D toPixels = box.transform();
    for (const DrawItem& item : tree.drawList())
        drawElement(*item.node, toPixels * item.screen, item.opacity, pictures, out);
}

// The set drops repeats, so a path shared by several elements is listed once. Adds to what `out`
// already holds.
void namedPictures(const Node& n, std::unordered_set<std::string>& out) {
    if (const auto* p = dynamic_cast<const Picture*>(&n)) {
        if (p->picture()) out.insert(*p->picture());
    } else if (const auto* b = dynamic_cast<const TouchArea*>(&n)) {
        if (b->picture()) out.insert(*b->picture());
        // Listed even while the button is up, so the picture can be ready before the first press.
        if (b->picturePressed()) out.insert(*b->picturePressed());
    } else if (const auto* e = dynamic_cast<const ParticleEmitter*>(&n)) {
        if (e->picture()) out.insert(*e->picture());
    }
    for (const auto& c : n.children())
        namedPictures(*c, out);
}

void namedPictures(const SceneTree& tree, std::unordered_set<std::string>& out) {
    // A tree without a root still contributes its kept pictures.
    if (tree.root()) namedPictures(*tree.root(), out);
    for (const auto& [owner, paths] : tree.keptPictures())
        out.insert(paths.begin(), paths.end());
}

} // namespace vantor
