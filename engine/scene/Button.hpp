#pragma once

#include "engine/scene/Blend.hpp"
#include "engine/scene/Node.hpp"

#include <optional>
#include <string>

namespace vantor {

/// What every touchable kind shares: a box of `size` (centred on the
/// position unless `centered` is off), optional pictures for the normal and
/// the held look, and `disabled`. Takes touches only while visible in the tree.
class TouchArea : public Node {
    VANTOR_KIND()
  public:
    Vec2 size() const { return m_size; }
    void setSize(Vec2 s) { m_size = s; }
    bool centered() const { return m_centered; }
    bool disabled() const { return m_disabled; }
    const std::optional<std::string>& picture() const { return m_picture; }
    const std::optional<std::string>& picturePressed() const { return m_picturePressed; }
    bool localRect(double& x, double& y, double& w, double& h) const override;
    bool acceptsTouch() const { return !m_disabled && isVisibleInTree() && !isQueuedForFree(); }
    /// Whether the button looks held (drawn with its pressed picture).
    virtual bool looksPressed() const = 0;
    /// A finger came down on it / the finger that pressed it was lifted.
    virtual void touchDown(int finger) = 0;
    virtual void touchUp(int finger) = 0;

  private:
    Vec2 m_size{200, 200};
    bool m_centered = true;
    bool m_disabled = false;
    std::optional<std::string> m_picture;
    std::optional<std::string> m_picturePressed;
};

/// A push button: `button_down` and `pressed` at finger-down, `button_up`
/// when that finger lifts. In `toggle_mode` each press flips `pressed` and
/// reports `toggled(on)`.
class Button : public TouchArea {
    VANTOR_KIND()
  public:
    bool isPressed() const { return m_toggleMode ? m_toggled : m_held; }
    bool looksPressed() const override { return isPressed(); }
    void setToggled(bool on) { m_toggled = on; }
    void touchDown(int finger) override;
    void touchUp(int finger) override;

  private:
    bool m_toggleMode = false;
    bool m_toggled = false;
    bool m_held = false;
    int m_finger = -1;
};

/// A multi-touch button: `pressed` and `released` per finger, and
/// `is_pressed()` while a finger holds it; several can be held at once.
class TouchButton : public TouchArea {
    VANTOR_KIND()
  public:
    bool isPressed() const { return m_finger >= 0; }
    bool looksPressed() const override { return isPressed(); }
    void touchDown(int finger) override;
    void touchUp(int finger) override;

  private:
    int m_finger = -1;
};

/// Sprite bursts: `amount` particles of `lifetime` seconds thrown at
/// `speed` within `spread` degrees around `direction`, pulled by `gravity`.
/// `one_shot` emitters stop emitting by themselves after one burst.
class ParticleEmitter : public Node {
    VANTOR_KIND()
  public:
    bool emitting() const { return m_emitting; }
    void setEmitting(bool on);
    void restart();
    void advance(double dt) override;
    int advanceGroup() const override { return 5; }
    void onReady() override;
    /// Seconds since the current burst started.
    double elapsed() const { return m_elapsed; }
    int amount() const { return m_amount; }
    double lifetime() const { return m_lifetime; }
    double speed() const { return m_speed; }
    double spread() const { return m_spread; }
    double direction() const { return m_direction; }
    Vec2 gravity() const { return m_gravity; }
    double particleScale() const { return m_particleScale; }
    bool oneShot() const { return m_oneShot; }
    const std::optional<std::string>& picture() const { return m_picture; }
    const std::string& color() const { return m_color; }
    Blend blend() const { return m_blend; }
    void setBlend(Blend b) { m_blend = b; }
    std::uint32_t seed() const { return m_seed; }
    bool localRect(double& x, double& y, double& w, double& h) const override;

  private:
    bool m_emitting = true;
    bool m_oneShot = false;
    int m_amount = 16;
    double m_lifetime = 0.6;
    double m_speed = 400;
    double m_spread = 180;
    double m_direction = -90;
    Vec2 m_gravity{0, 600};
    double m_particleScale = 1.0;
    double m_elapsed = 0.0;
    std::optional<std::string> m_picture;
    std::string m_color = "ffffff";
    Blend m_blend = Blend::Mix;
    std::uint32_t m_seed = 1;
    std::uint32_t m_baseSeed = 0x9E3779B9u;
    std::uint32_t m_bursts = 0;
};

} // namespace vantor
