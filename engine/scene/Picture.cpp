/*
 * Gives the picture, rectangle, label, layer and camera kinds their property tables, their local
 * areas and, for cameras, the link to the tree. Each kindInfo() builds its table once, on the
 * first call, and its lambdas read and write the same private fields as the C++ accessors. The
 * areas come from boxRect, and SceneTree uses localRect for hit tests and screen rectangles. A
 * camera's m_current flag and the tree's camera handle record one choice in two places: setCurrent
 * and onReady carry the flag to the tree, which calls setCurrent(false) on the camera that is
 * replaced.
 */
#include "engine/scene/Picture.hpp"

#include "engine/assets/AssetStore.hpp"
#include "engine/scene/SceneTree.hpp"

namespace vantor {

// Fills all four outputs. A size of 200 by 100 gives x -100 and y -50 when centred, and 0, 0
// otherwise; the size is taken as it is, with no check of its sign.
void boxRect(Vec2 size, bool centered, double& x, double& y, double& w, double& h) {
    w = size.x;
    h = size.y;
    x = centered ? -w / 2 : 0;
    y = centered ? -h / 2 : 0;
}

// ----- Picture -------------------------------------------------------------

const KindInfo& Picture::kindInfo() {
    static const KindInfo info = [] {
        KindInfo k;
        k.name = "Picture";
        k.base = &Node::kindInfo();
        k.properties = {
            keepingProp<Picture>(
                "picture", ValueType::Text,
                [](const Picture& p) { return optionalText(p.m_picture); },
                [](Picture& p, Value&& v) { p.m_picture = textOrNone(std::move(v)); }),
            prop<Picture>(
                "centered", ValueType::Bool, [](const Picture& p) { return p.m_centered; },
                [](Picture& p, const Value& v) { p.m_centered = v.asBool(); }),
            prop<Picture>(
                "offset", ValueType::Point, [](const Picture& p) { return p.m_offset; },
                [](Picture& p, const Value& v) { p.m_offset = v.asPoint(); }),
            prop<Picture>(
                "flip_h", ValueType::Bool, [](const Picture& p) { return p.m_flipH; },
                [](Picture& p, const Value& v) { p.m_flipH = v.asBool(); }),
            limited(prop<Picture>(
                        "color", ValueType::Text, [](const Picture& p) { return p.m_color.hex(); },
                        [](Picture& p, const Value& v) {
                            // Text that does not parse leaves the old colour in place.
                            if (auto c = Color::parse(v.asText())) p.m_color = *c;
                        }),
                    isColorValue, kColorRule),
            blendProperty<Picture>(),
            prop<Picture>(
                "region", ValueType::List,
                [](const Picture& p) -> Value {
                    // No region reads as an empty Value, which tells it apart from a region of
                    // four zeros.
                    if (!p.m_region) return Value{};
                    const auto& r = *p.m_region;
                    return ValueList{r[0], r[1], r[2], r[3]};
                },
                [](Picture& p, const Value& v) {
                    // The length of the list decides: [0, 0, 64, 32] sets a region 64 wide and 32
                    // high, while a list of any other length, the empty one included, clears it
                    // and brings back the whole picture.
                    const auto& l = v.asList();
                    if (l.size() == 4)
                        p.m_region = std::array<double, 4>{l[0].asReal(), l[1].asReal(),
                                                           l[2].asReal(), l[3].asReal()};
                    else
                        p.m_region.reset();
                }),
        };
        k.make = [] { return std::make_unique<Picture>(); };
        return k;
    }();
    return info;
}

std::optional<Value> Picture::materialParam(std::string_view name) const {
    // The map compares with std::less<>, so a string_view is looked up without building a
    // std::string.
    auto it = m_material.find(name);
    if (it == m_material.end()) return std::nullopt;
    return it->second;
}

// Material parameters are reached as "material/<name>".
std::optional<Value> Picture::getExtraProperty(std::string_view name) const {
    // The prefix is 9 characters long, so "material/progress_value" looks up "progress_value".
    if (name.starts_with("material/")) return materialParam(name.substr(9));
    return std::nullopt;
}

SetStatus Picture::setExtraProperty(std::string_view name, const Value& v) {
    // A bare "material/" names no parameter and is refused. Beyond that every name is accepted and
    // stored, whether or not anything reads it.
    if (!name.starts_with("material/") || name.size() <= 9) return SetStatus::Unknown;
    setMaterialParam(name.substr(9), v);
    return SetStatus::Ok;
}

// A set region answers first, without a look at the picture or the tree. The picture's own size
// needs the asset store, which is reached through the tree, so a picture without a region has no
// size until it is in one.
std::optional<Vec2> Picture::drawnSize() const {
    if (m_region) return Vec2{(*m_region)[2], (*m_region)[3]};
    if (!m_picture || !tree() || !tree()->assets()) return std::nullopt;
    auto sz = tree()->assets()->imageSize(*m_picture);
    if (!sz) return std::nullopt;
    return Vec2{double(sz->first), double(sz->second)};
}

bool Picture::localRect(double& x, double& y, double& w, double& h) const {
    auto sz = drawnSize();
    // The four outputs stay unwritten here, so callers must test the result before using them.
    if (!sz) return false;
    boxRect(*sz, m_centered, x, y, w, h);
    // The offset moves the box after centring: a centred 64 by 32 picture with offset (10, 0)
    // starts at x -22, y -16.
    x += m_offset.x;
    y += m_offset.y;
    return true;
}

// ----- Rect ------------------------------------------------------------------

const KindInfo& Rect::kindInfo() {
    static const KindInfo info = [] {
        KindInfo k;
        k.name = "Rect";
        k.base = &Node::kindInfo();
        k.properties = {
            prop<Rect>(
                "size", ValueType::Point, [](const Rect& r) { return r.m_size; },
                [](Rect& r, const Value& v) { r.m_size = v.asPoint(); }),
            limited(prop<Rect>(
                        "color", ValueType::Text, [](const Rect& r) { return r.m_color.hex(); },
                        [](Rect& r, const Value& v) {
                            if (auto c = Color::parse(v.asText())) r.m_color = *c;
                        }),
                    isColorValue, kColorRule),
            prop<Rect>(
                "centered", ValueType::Bool, [](const Rect& r) { return r.m_centered; },
                [](Rect& r, const Value& v) { r.m_centered = v.asBool(); }),
            blendProperty<Rect>(),
        };
        k.make = [] { return std::make_unique<Rect>(); };
        return k;
    }();
    return info;
}

// The size is the element's own, so unlike a picture it has an area outside a tree too.
bool Rect::localRect(double& x, double& y, double& w, double& h) const {
    boxRect(m_size, m_centered, x, y, w, h);
    return true;
}

// ----- Label -----------------------------------------------------------------

const KindInfo& Label::kindInfo() {
    static const KindInfo info = [] {
        KindInfo k;
        k.name = "Label";
        k.base = &Node::kindInfo();
        // The text limit counts bytes, not characters, so text with multi-byte characters reaches
        // it sooner. The font size check is written as comparisons that must hold, which also
        // turns NaN away.
        k.properties = {
            limited(
                keepingProp<Label>(
                    "text", ValueType::Text, [](const Label& l) { return l.m_text; },
                    [](Label& l, Value&& v) { l.m_text = v.takeText(); }),
                [](const Value& v) { return v.asText().size() <= Label::kMaxLabelText; },
                "text of at most 10000 bytes"),
            limited(prop<Label>(
                        "color", ValueType::Text, [](const Label& l) { return l.m_color.hex(); },
                        [](Label& l, const Value& v) {
                            if (auto c = Color::parse(v.asText())) l.m_color = *c;
                        }),
                    isColorValue, kColorRule),
            limited(
                prop<Label>(
                    "font_size", ValueType::Real, [](const Label& l) { return l.m_fontSize; },
                    [](Label& l, const Value& v) { l.m_fontSize = v.asReal(); }),
                [](const Value& v) { return v.asReal() > 0 && v.asReal() <= 2000; },
                "a size above 0 and up to 2000"),
            prop<Label>(
                "size", ValueType::Point, [](const Label& l) { return l.m_size; },
                [](Label& l, const Value& v) { l.m_size = v.asPoint(); }),
            prop<Label>(
                "align", ValueType::Text, [](const Label& l) { return l.m_align; },
                [](Label& l, const Value& v) { l.m_align = v.asText(); }),
        };
        k.make = [] { return std::make_unique<Label>(); };
        return k;
    }();
    return info;
}

// The area is the box given by `size`, measured from the top-left corner. Neither the length of
// the text nor `align` changes it.
bool Label::localRect(double& x, double& y, double& w, double& h) const {
    boxRect(m_size, false, x, y, w, h);
    return true;
}

// ----- Layer and Camera ------------------------------------------------------

const KindInfo& Layer::kindInfo() {
    static const KindInfo info = [] {
        KindInfo k;
        k.name = "Layer";
        k.base = &Node::kindInfo();
        k.properties = {
            prop<Layer>(
                "layer", ValueType::Int, [](const Layer& l) { return l.m_layer; },
                [](Layer& l, const Value& v) { l.m_layer = static_cast<int>(v.asInt()); }),
        };
        k.make = [] { return std::make_unique<Layer>(); };
        return k;
    }();
    return info;
}

const KindInfo& Camera::kindInfo() {
    static const KindInfo info = [] {
        KindInfo k;
        k.name = "Camera";
        k.base = &Node::kindInfo();
        // Zoom is declared as Any because it takes two shapes, a number or a point; the setter and
        // the check below must accept the same ones.
        k.properties = {
            limited(
                PropertyDef{
                    "zoom", ValueType::Any,
                    [](const Node& n) { return Value(static_cast<const Camera&>(n).m_zoom); },
                    [](Node& n, const Value& v) {
                        // A plain number zooms both axes alike, so 2 becomes {2, 2}; anything else
                        // has to coerce to a point, or the zoom stays as it was.
                        auto& c = static_cast<Camera&>(n);
                        if (v.isNumber())
                            c.m_zoom = {v.asReal(), v.asReal()};
                        else if (auto p = coerce(v, ValueType::Point))
                            c.m_zoom = p->asPoint();
                    }},
                [](const Value& v) {
                    // Zero is kept out because viewTransform divides by the zoom. setZoom does not
                    // pass through this check.
                    const auto fits = [](double z) { return z > 0 && z <= 1000; };
                    if (v.isNumber()) return fits(v.asReal());
                    auto p = coerce(v, ValueType::Point);
                    return p && fits(p->asPoint().x) && fits(p->asPoint().y);
                },
                "a number or [zx, zy] above 0 and up to 1000"),
            prop<Camera>(
                "current", ValueType::Bool, [](const Camera& c) { return c.m_current; },
                [](Camera& c, const Value& v) { c.setCurrent(v.asBool()); }),
        };
        k.methods = {
            {"make_current",
             {},
             0,
             [](Node& n, std::span<const Value>) {
                 static_cast<Camera&>(n).setCurrent(true);
                 return Value{};
             }},
        };
        k.make = [] { return std::make_unique<Camera>(); };
        return k;
    }();
    return info;
}

Camera::~Camera() = default;

// The flag is set even outside a tree, where onReady picks it up later. Giving up the place clears
// the tree's camera only if it is this one; otherwise switching off a camera that was already
// replaced would also drop its successor.
void Camera::setCurrent(bool c) {
    m_current = c;
    if (!tree()) return;
    if (c)
        tree()->setCurrentCamera(this);
    else if (tree()->currentCamera() == this)
        tree()->setCurrentCamera(nullptr);
}

// When several cameras are marked current, the last one to become ready wins, and the tree
// switches off the flag of the one before.
void Camera::onReady() {
    if (m_current) tree()->setCurrentCamera(this);
}

// m_current is left as it is, so a camera that was current when detached claims the view again
// once it is put back into a tree.
void Camera::onExitTree() {
    if (tree() && tree()->currentCamera() == this) tree()->setCurrentCamera(nullptr);
}

} // namespace vantor
