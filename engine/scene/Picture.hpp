#pragma once

#include "engine/scene/Blend.hpp"
#include "engine/scene/Color.hpp"
#include "engine/scene/Node.hpp"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace vantor {

/// A picture (or none) drawn centred on its position unless `centered` is
/// off, optionally cut to a region, tinted by `color`, mixed over what is
/// below or added to it as light (`blend`), with material
/// parameters set by name ("progress_value", "aspek_rasio").
class Picture : public Node {
    VANTOR_KIND()
  public:
    const std::optional<std::string>& picture() const { return m_picture; }
    void setPicture(std::optional<std::string> p) { m_picture = std::move(p); }
    bool centered() const { return m_centered; }
    Vec2 offset() const { return m_offset; }
    bool flipH() const { return m_flipH; }
    /// Region [x, y, w, h] in picture pixels, when set.
    const std::optional<std::array<double, 4>>& region() const { return m_region; }
    const Color& color() const { return m_color; }
    Blend blend() const { return m_blend; }
    void setBlend(Blend b) { m_blend = b; }
    const std::map<std::string, Value, std::less<>>& material() const { return m_material; }
    std::optional<Value> materialParam(std::string_view name) const;
    void setMaterialParam(std::string_view name, Value v) {
        m_material[std::string(name)] = std::move(v);
    }
    /// Drawn size in local units (the region's or the picture's), or none
    /// when there is no picture or it cannot be loaded.
    std::optional<Vec2> drawnSize() const;
    bool localRect(double& x, double& y, double& w, double& h) const override;
    std::optional<Value> getExtraProperty(std::string_view name) const override;
    SetStatus setExtraProperty(std::string_view name, const Value& v) override;

  private:
    std::optional<std::string> m_picture;
    bool m_centered = true;
    Vec2 m_offset;
    bool m_flipH = false;
    std::optional<std::array<double, 4>> m_region;
    Color m_color;
    Blend m_blend = Blend::Mix;
    std::map<std::string, Value, std::less<>> m_material;
};

/// A plain filled rectangle (`size`, `color`), from its top-left corner
/// unless `centered`.
class Rect : public Node {
    VANTOR_KIND()
  public:
    Vec2 size() const { return m_size; }
    void setSize(Vec2 s) { m_size = s; }
    const Color& color() const { return m_color; }
    void setColor(Color c) { m_color = c; }
    Blend blend() const { return m_blend; }
    void setBlend(Blend b) { m_blend = b; }
    bool centered() const { return m_centered; }
    bool localRect(double& x, double& y, double& w, double& h) const override;

  private:
    Vec2 m_size{100, 100};
    Color m_color;
    Blend m_blend = Blend::Mix;
    bool m_centered = false;
};

/// Text in a box (`size`), aligned left, center or right.
class Label : public Node {
    VANTOR_KIND()
  public:
    /// The longest text a label takes, in bytes.
    static constexpr std::size_t kMaxLabelText = 10000;
    const std::string& text() const { return m_text; }
    void setText(std::string t) { m_text = std::move(t); }
    const Color& color() const { return m_color; }
    double fontSize() const { return m_fontSize; }
    Vec2 size() const { return m_size; }
    const std::string& align() const { return m_align; }
    bool localRect(double& x, double& y, double& w, double& h) const override;

  private:
    std::string m_text;
    Color m_color;
    double m_fontSize = 32;
    Vec2 m_size{400, 60};
    std::string m_align = "left";
};

/// Draws its children on the screen, untouched by the camera; higher
/// `layer` numbers draw on top. The world is layer 0.
class Layer : public Node {
    VANTOR_KIND()
  public:
    int layer() const { return m_layer; }

  private:
    int m_layer = 1;
};

/// The view onto the world: its position is the world point shown at the
/// screen's centre, and a zoom of z shows z times more of the world.
class Camera : public Node {
    VANTOR_KIND()
  public:
    ~Camera() override;
    Vec2 zoom() const { return m_zoom; }
    void setZoom(Vec2 z) { m_zoom = z; }
    bool current() const { return m_current; }
    void setCurrent(bool c);
    void onReady() override;
    void onExitTree() override;

  private:
    Vec2 m_zoom{1, 1};
    bool m_current = false;
};

/// Helper for kinds whose area is a box of `size` centred or from the corner.
void boxRect(Vec2 size, bool centered, double& x, double& y, double& w, double& h);

/// Registers the engine's element kinds with the kind registry.
void registerEngineKinds();

} // namespace vantor
