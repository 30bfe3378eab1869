// Small value types for 2D game maths: vectors, colours and 2D affine transforms.
#pragma once

#include <cmath>

namespace hr {

// Plain float values that add, scale and compare component by component, plus a 2D affine
// transform built on them. A transform is made from position, rotation and scale, combined with a
// parent's by multiplication, and then applied to points. Its inverse leads from the outer space
// back into the inner one. Nothing here allocates or keeps shared state.
struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3, Vec3) = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  float sqr_length() const { return x * x + y * y + z * z; }
  Vec2 xy() const { return {x, y}; }
};

inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
  friend Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine trs(float x, float y, float rotation_deg, float sx, float sy) {
    if (rotation_deg == 0) return {sx, 0, 0, sy, x, y};  // most objects: cos and sin are exact here
    const float r = rotation_deg * 3.14159265358979f / 180.f;
    const float cs = std::cos(r), sn = std::sin(r);
    // Scale acts first, then rotation, then the move. With 90 degrees, scale 2 and position (10,
    // 0), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves the translation out, as fits a direction or an offset.
  Vec2 apply_vector(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  float determinant() const { return a * d - b * c; }
  Affine inverse() const {
    const float det = determinant();
    // A zero scale on either axis flattens the plane and has no inverse; the identity is returned,
    // which avoids dividing by zero.
    if (det == 0) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone through the inverted matrix: scale 2 with tx 10 gives 0.5 and -5,
    // so 14 goes back to 2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // (this * o) applies o first, then this.
  friend Affine operator*(const Affine& m, const Affine& o) {
    return {m.a * o.a + m.c * o.b, m.b * o.a + m.d * o.b, m.a * o.c + m.c * o.d,
            m.b * o.c + m.d * o.d, m.a * o.tx + m.c * o.ty + m.tx, m.b * o.tx + m.d * o.ty + m.ty};
  }
};

inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace hr
