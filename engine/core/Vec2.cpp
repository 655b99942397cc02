/*
 * Builds, combines, inverts and takes apart 2D affine transforms, which map (x, y) to (a*x + c*y +
 * tx, b*x + d*y + ty).
 */
#include "engine/core/Vec2.hpp"

#include <numbers>

namespace vantor {

Transform2D Transform2D::make(Vec2 pos, double rotationDeg, Vec2 scale) {
    const double r = rotationDeg * std::numbers::pi / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    Transform2D t;
    t.a = cs * scale.x;
    t.b = sn * scale.x;
    t.c = -sn * scale.y;
    t.d = cs * scale.y;
    t.tx = pos.x;
    t.ty = pos.y;
    return t;
}

// The product applies `o` first, then this transform.
Transform2D Transform2D::operator*(const Transform2D& o) const {
    Transform2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

Transform2D Transform2D::inverse() const {
    const double det = a * d - b * c;
    Transform2D r;
    // A zero scale on either axis has no inverse; zeros are returned rather than dividing by zero.
    if (det == 0.0) {
        r.a = r.b = r.c = r.d = 0.0;
        return r;
    }
    const double inv = 1.0 / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

double Transform2D::rotationDeg() const {
    return std::atan2(b, a) * 180.0 / std::numbers::pi;
}

// A mirror's sign goes to y: a transform made with scale (-1, 1) reads back as (1, -1), the half
// turn showing in rotationDeg().
Vec2 Transform2D::scale() const {
    const double sx = std::hypot(a, b);
    const double det = a * d - b * c;
    return {sx, sx == 0.0 ? 0.0 : det / sx};
}

} // namespace vantor
