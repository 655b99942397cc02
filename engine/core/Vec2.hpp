#pragma once

#include <cmath>

namespace vantor {

/// A 2-D point or vector in design-screen units (y grows downwards).
struct Vec2 {
    double x = 0.0;
    double y = 0.0;

    constexpr Vec2() = default;
    constexpr Vec2(double px, double py) : x(px), y(py) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    double length() const { return std::hypot(x, y); }
    /// Linear interpolation toward `to` by `w` (0 keeps this, 1 gives `to`).
    constexpr Vec2 lerp(Vec2 to, double w) const {
        return {x + (to.x - x) * w, y + (to.y - y) * w};
    }
};

/// Position, rotation (degrees) and scale, composed parent-first.
struct Transform2D {
    // Columns of the 2x2 linear part and the translation.
    double a = 1, b = 0, c = 0, d = 1;
    double tx = 0, ty = 0;

    static Transform2D make(Vec2 pos, double rotationDeg, Vec2 scale);
    Transform2D operator*(const Transform2D& o) const;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Transform2D inverse() const;
    Vec2 origin() const { return {tx, ty}; }
    /// Rotation in degrees and scale as a picture would be drawn.
    double rotationDeg() const;
    Vec2 scale() const;
};

} // namespace vantor
