// The main camera: an orthographic view of the z = 0 plane, letterboxed into any window size.
#pragma once

#include <algorithm>

#include "platform/math.h"

namespace hr {

// Where the design resolution lands inside a window: the largest centred rectangle of the design's
// aspect that fits, with black bars filling the rest.
struct Viewport {
  float x = 0, y = 0;          // top-left corner, window pixels
  float width = 1280, height = 720;
  float scale = 1;             // window pixels per design pixel
};

inline Viewport letterbox(float design_w, float design_h, float window_w, float window_h) {
  if (design_w <= 0 || design_h <= 0 || window_w <= 0 || window_h <= 0) return {0, 0, design_w, design_h, 1};
  const float scale = std::min(window_w / design_w, window_h / design_h);
  const float w = design_w * scale, h = design_h * scale;
  return {(window_w - w) * 0.5f, (window_h - h) * 0.5f, w, h, scale};
}

// World space is y up with units of the game's grid; design pixels are y down with the origin at the
// top-left of the design frame; window pixels are design pixels after the letterbox. The camera
// looks along +z from `position.z`, so the drawn plane is `-position.z` in front of it.
struct Camera {
  Vec3 position{0, 0, -10};
  float half_height = 5;          // orthographic size: half the view's height in world units
  float design_width = 1280, design_height = 720;
  float window_width = 1280, window_height = 720;  // the output the design is letterboxed into

  float half_width() const { return half_height * design_width / design_height; }
  float pixels_per_unit() const { return design_height / (2 * half_height); }
  Viewport viewport() const { return letterbox(design_width, design_height, window_width, window_height); }

  // World point to design pixels, the space the render backend draws in.
  Vec2 world_to_design(Vec2 world) const {
    const float ppu = pixels_per_unit();
    return {(world.x - position.x) * ppu + design_width * 0.5f, design_height * 0.5f - (world.y - position.y) * ppu};
  }
  Vec2 design_to_world(Vec2 design) const {
    const float ppu = pixels_per_unit();
    return {(design.x - design_width * 0.5f) / ppu + position.x, (design_height * 0.5f - design.y) / ppu + position.y};
  }

  // World point to window pixels and back. A window point in a black bar maps outside the view.
  Vec2 world_to_screen(Vec2 world) const {
    const Viewport v = viewport();
    const Vec2 d = world_to_design(world);
    return {v.x + d.x * v.scale, v.y + d.y * v.scale};
  }
  // `depth` is the distance in front of the camera; an orthographic view gives the same x and y at
  // every depth, so it only says which plane the point lies on (z = position.z + depth).
  Vec2 screen_to_world(Vec2 screen, float depth = 10) const {
    (void)depth;
    const Viewport v = viewport();
    return design_to_world({(screen.x - v.x) / v.scale, (screen.y - v.y) / v.scale});
  }

  // The affine that takes world coordinates to design pixels (it flips y).
  Affine world_to_design_affine() const {
    const float ppu = pixels_per_unit();
    return {ppu, 0, 0, -ppu, design_width * 0.5f - position.x * ppu, design_height * 0.5f + position.y * ppu};
  }
  // The unit-quad transform for a picture `width` x `height` world units big, placed by an object's
  // world transform. Pictures are stored top row first, so the quad's y is flipped back here.
  Affine sprite_transform(const Affine& object_world, float width, float height) const {
    return world_to_design_affine() * object_world * Affine{width, 0, 0, -height, 0, 0};
  }
};

}  // namespace hr
