// Drawing of the interface widgets through the render backend.
#include <algorithm>
#include <cmath>

#include "platform/art_cache.h"
#include "platform/camera.h"
#include "platform/render_backend.h"
#include "platform/ui.h"
#include "platform/ui_walk.h"

namespace hr {
namespace {

// Scratch shared by the draw calls, so drawing a steady frame allocates nothing.
ShapeDef& scratch_shape(ShapeKind kind, Vec2 size, Color fill) {
  // One object serves every call, so a returned reference holds its shape only until the next
  // call. Draw one shape before asking for another. Each setting the widgets change is put back
  // here, and clear() keeps the capacity of the point list for the next polygon.
  static ShapeDef s;
  s.kind = kind;
  s.size = size;
  s.corner_radius = 0;
  s.points.clear();
  s.fill = fill;
  s.outline = {0, 0, 0, 0};
  s.outline_width = 0;
  return s;
}
TextDef& scratch_text() {
  // Nothing is reset here: draw_label overwrites the fields it uses on every call. A field set for
  // just some labels would carry over to the next one.
  static TextDef t;
  return t;
}

Affine translate(float x, float y) { return {1, 0, 0, 1, x, y}; }

// The tint of the first widget on the object that takes the pointer (pressed, dimmed), or white.
Color state_tint_of(const GameObject& o) {
  // Component order decides: the first enabled Selectable wins and later ones are ignored.
  for (size_t i = 0; i < o.component_count(); ++i) {
    const Component* c = o.component_at(i);
    if (c->enabled && c->type().is_a(Selectable::static_type())) return static_cast<const Selectable*>(c)->state_tint();
  }
  return {1, 1, 1, 1};
}
bool has_button(const GameObject& o) { return o.get_component<Button>() != nullptr; }

// An explicit origin passes through even if it doesn't suit the method; only Default depends on
// it. draw_filled_shape then tests for one side alone, so a horizontal fill with origin Top grows
// from the left.
FillOrigin resolve_origin(ImageFill method, ImageFillOrigin origin) {
  switch (origin) {
    case ImageFillOrigin::Left: return FillOrigin::Left;
    case ImageFillOrigin::Right: return FillOrigin::Right;
    case ImageFillOrigin::Bottom: return FillOrigin::Bottom;
    case ImageFillOrigin::Top: return FillOrigin::Top;
    case ImageFillOrigin::Default: break;
  }
  return method == ImageFill::Horizontal ? FillOrigin::Left
         : method == ImageFill::Vertical ? FillOrigin::Bottom
                                         : FillOrigin::Top;
}

// Where a ray from the centre at `deg` leaves a w x h rectangle (y up).
Vec2 rect_edge(float w, float h, float deg) {
  const float r = deg * 3.14159265358979f / 180.f;
  const float c = std::cos(r), s = std::sin(r);
  // A ray almost parallel to a pair of sides never meets them, so that distance becomes infinite
  // and the other one wins. For 200 x 100 at 45 degrees, tx is about 141 and ty about 71; the
  // smaller gives the point (50, 50) on the top side.
  const float tx = std::abs(c) > 1e-6f ? (w * 0.5f) / std::abs(c) : INFINITY;
  const float ty = std::abs(s) > 1e-6f ? (h * 0.5f) / std::abs(s) : INFINITY;
  const float t = std::min(tx, ty);
  return {c * t, s * t};
}

// A flat rectangle (rounded on buttons) showing `amount` of itself from `origin`.
void draw_filled_shape(RenderBackend& backend, const Affine& m, Vec2 size, Color tint, bool rounded,
                       ImageFill method, FillOrigin origin, float amount) {
  const float w = size.x, h = size.y;
  const ShapeKind kind = rounded ? ShapeKind::RoundedRect : ShapeKind::Rect;
  const float radius = rounded ? std::min(std::abs(w), std::abs(h)) * 0.2f : 0;
  if (method == ImageFill::None || amount >= 1) {
    ShapeDef& s = scratch_shape(kind, size, tint);
    s.corner_radius = radius;
    backend.draw_shape(s, m);
    return;
  }
  if (amount <= 0) return;
  if (method == ImageFill::Horizontal) {
    // Shapes are centred on the local origin, so a narrower one must shift to keep its edge in
    // place. With w 200 and amount 0.25 from the left, part is 50 and dx is -75, which covers -100
    // to -50.
    const float part = w * amount, dx = (origin == FillOrigin::Right ? 1 : -1) * (w - part) * 0.5f;
    ShapeDef& s = scratch_shape(kind, {part, h}, tint);
    s.corner_radius = radius;
    backend.draw_shape(s, m * translate(dx, 0));
  } else if (method == ImageFill::Vertical) {
    const float part = h * amount, dy = (origin == FillOrigin::Top ? 1 : -1) * (h - part) * 0.5f;
    ShapeDef& s = scratch_shape(kind, {w, part}, tint);
    s.corner_radius = radius;
    backend.draw_shape(s, m * translate(0, dy));
  } else {
    // A pie clipped to the rectangle, clockwise from the origin side.
    const float start = origin == FillOrigin::Top ? 90 : origin == FillOrigin::Right ? 0 : origin == FillOrigin::Bottom ? -90 : 180;
    const float sweep = 360 * amount;
    ShapeDef& s = scratch_shape(ShapeKind::Polygon, {1, 1}, tint);
    s.points.push_back({0, 0});
    // Edge points lie at most 3 degrees apart. An amount of 0.25 sweeps 90 degrees in 30 steps,
    // giving 31 edge points after the centre. The minimum of 2 keeps a tiny sweep a valid polygon.
    const int steps = std::max(2, static_cast<int>(std::ceil(sweep / 3)));
    for (int i = 0; i <= steps; ++i) s.points.push_back(rect_edge(w, h, start - sweep * i / steps));
    // The local space is y up; the polygon is in canvas units like the rest of the widget.
    backend.draw_shape(s, m);
  }
}

void draw_label(RenderBackend& backend, const Affine& m, std::string_view text, float size, Color color,
                TextAlign align, float box, float x) {
  if (text.empty() || color.a <= 0) return;
  TextDef& t = scratch_text();
  t.utf8.assign(text);
  t.size_px = size;
  t.color = color;
  t.align = align;
  t.box_width = box;
  backend.draw_text(t, m * Affine{1, 0, 0, -1, x, 0});  // text is laid out y down
}

}  // namespace

void Image::draw(const Affine& m, UiDrawContext& ctx) {
  const Vec2 s = rect_size();
  const Color tint = color * state_tint_of(game_object());
  if (tint.a <= 0) return;  // invisible, but still hit: only the drawing is skipped
  // A NaN or infinite amount shows the whole image instead of reaching the fill arithmetic.
  const float amount = std::isfinite(fill_amount) ? clamp01(fill_amount) : 1;
  if (art.empty()) {
    draw_filled_shape(ctx.backend, m, s, tint, has_button(game_object()), fill_method,
                      resolve_origin(fill_method, fill_origin), amount);
    return;
  }
  // The lengths of the matrix columns give the drawn scale whatever the rotation, so a 100 x 50
  // image at scale 2 asks for 200 x 100 even when turned. abs keeps a mirrored, negative size from
  // asking for a negative picture.
  const float sx = std::hypot(m.a, m.b) * std::abs(s.x), sy = std::hypot(m.c, m.d) * std::abs(s.y);
  // Float noise just above a whole size (1280.0001) must not ask for a pixel more than is drawn.
  const ImageId id = ctx.art.load(art, static_cast<int>(std::ceil(sx - 1e-3f)), static_cast<int>(std::ceil(sy - 1e-3f)));
  // The size goes into the matrix, since the image calls below take no width or height.
  const Affine quad = m * Affine{s.x, 0, 0, -s.y, 0, 0};  // pictures are stored top row first
  if (fill_method == ImageFill::None || amount >= 1) {
    ctx.backend.draw_image(id, quad, tint);
  } else if (amount > 0) {
    FillDef f;
    f.method = fill_method == ImageFill::Horizontal ? FillMethod::Horizontal
               : fill_method == ImageFill::Vertical ? FillMethod::Vertical
                                                    : FillMethod::Radial360;
    f.origin = resolve_origin(fill_method, fill_origin);
    f.amount = amount;
    ctx.backend.draw_image_fill(id, quad, tint, f);
  }
}

void Text::draw(const Affine& m, UiDrawContext& ctx) {
  // Written as a negation so that NaN, which fails every comparison, is rejected along with zero
  // and negative sizes.
  if (!(font_size > 0) || !std::isfinite(font_size)) return;
  draw_label(ctx.backend, m, text, font_size, color, alignment, box_width > 0 ? box_width : 0, 0);
}

void Slider::draw(const Affine& m, UiDrawContext& ctx) {
  if (!handle.is_null() || !fill.is_null()) return;  // the slider's own art draws it
  const Vec2 s = rect_size();
  const Color tint = state_tint_of(game_object());
  const float w = s.x, h = s.y, t = normalized_value();
  ShapeDef& track = scratch_shape(ShapeKind::RoundedRect, {w, h * 0.35f}, track_color * tint);
  track.corner_radius = h * 0.175f;
  // The track must be drawn before the fill is set up: both references name the same scratch
  // shape.
  ctx.backend.draw_shape(track, m);
  if (t > 0) {
    ShapeDef& f = scratch_shape(ShapeKind::RoundedRect, {w * t, h * 0.35f}, fill_color * tint);
    f.corner_radius = h * 0.175f;
    // With w 200 and t 0.25 the fill is 50 wide and centred at -75, so it starts at the track's
    // left end, -100. The knob below is centred at -50, where the fill stops.
    ctx.backend.draw_shape(f, m * translate(-w * 0.5f + w * t * 0.5f, 0));
  }
  ShapeDef& knob = scratch_shape(ShapeKind::Ellipse, {h, h}, knob_color * tint);
  knob.outline = Color{0, 0, 0, 0.5f} * tint;
  knob.outline_width = 1.5f;
  ctx.backend.draw_shape(knob, m * translate(-w * 0.5f + w * t, 0));
}

void Toggle::draw(const Affine& m, UiDrawContext& ctx) {
  if (!graphic.is_null()) return;
  const Vec2 s = rect_size();
  const Color tint = state_tint_of(game_object());
  const float side = std::min(std::abs(s.x), std::abs(s.y)) * 0.8f;
  // The box sits in a square at the left end of the rectangle. For 200 x 50, side is 40 and the
  // centre is at x -75, leaving a margin of 5 on the left, above and below.
  const Affine at = m * translate(-std::abs(s.x) * 0.5f + std::min(std::abs(s.x), std::abs(s.y)) * 0.5f, 0);
  ShapeDef& box = scratch_shape(ShapeKind::RoundedRect, {side, side}, box_color * tint);
  box.corner_radius = side * 0.15f;
  box.outline = Color{0.3f, 0.3f, 0.3f, 1} * tint;
  box.outline_width = 2;
  ctx.backend.draw_shape(box, at);
  if (!is_on) return;
  ShapeDef& tick = scratch_shape(ShapeKind::Polygon, {1, 1}, check_color * tint);
  // The tick's points are fractions of half the box side, so it scales with the box and stays
  // inside it.
  const float k = side * 0.5f;
  for (Vec2 p : {Vec2{-0.7f, 0.05f}, Vec2{-0.45f, 0.3f}, Vec2{-0.15f, 0.0f}, Vec2{0.5f, 0.65f}, Vec2{0.72f, 0.4f},
                 Vec2{-0.15f, -0.5f}})
    tick.points.push_back(p * k);
  ctx.backend.draw_shape(tick, at);
}

void Dropdown::draw(const Affine& m, UiDrawContext& ctx) {
  const Vec2 s = rect_size();
  const Color tint = state_tint_of(game_object());
  // An Image on the same object serves as the background, so none is drawn here.
  if (!game_object().get_component<Image>()) {
    ShapeDef& bg = scratch_shape(ShapeKind::RoundedRect, s, color * tint);
    bg.corner_radius = std::min(std::abs(s.x), std::abs(s.y)) * 0.15f;
    bg.outline = Color{0.3f, 0.3f, 0.3f, 1} * tint;
    bg.outline_width = 1.5f;
    ctx.backend.draw_shape(bg, m);
  }
  const float pad = std::abs(s.y) * 0.3f;
  // A value outside the options, such as -1, leaves the label blank; the arrow is still drawn.
  if (value >= 0 && value < static_cast<int>(options.size()))
    draw_label(ctx.backend, m, options[value], font_size, text_color * tint, TextAlign::Left, 0, -s.x * 0.5f + pad);
  // The arrow says a list opens here.
  ShapeDef& arrow = scratch_shape(ShapeKind::Polygon, {1, 1}, text_color * tint);
  // For 200 x 40, pad is 12, a is 6 and x is 82, so the arrow ends at 88, one pad short of the
  // right edge. It points up while the list is open and down otherwise.
  const float a = std::abs(s.y) * 0.15f, x = s.x * 0.5f - pad - a;
  if (m_open) arrow.points = {{x - a, -a * 0.5f}, {x + a, -a * 0.5f}, {x, a * 0.7f}};
  else arrow.points = {{x - a, a * 0.5f}, {x + a, a * 0.5f}, {x, -a * 0.7f}};
  ctx.backend.draw_shape(arrow, m);
}

void Dropdown::draw_list(const Affine& m, UiDrawContext& ctx) {
  const Vec2 s = rect_size();
  const float w = std::abs(s.x), h = std::abs(s.y), pad = h * 0.3f;
  const float n = static_cast<float>(options.size());
  if (n <= 0) return;
  ShapeDef& frame = scratch_shape(ShapeKind::Rect, {w, h * n}, color);
  frame.outline = {0.3f, 0.3f, 0.3f, 1};
  frame.outline_width = 1.5f;
  // The list hangs from the widget's bottom edge. With h 40 and three options the frame is 120
  // high, centred at -80, and spans -20 to -140; the rows below are centred at -40, -80 and -120.
  ctx.backend.draw_shape(frame, m * translate(0, -h * 0.5f - h * n * 0.5f));
  for (size_t i = 0; i < options.size(); ++i) {
    const Affine row = m * translate(0, -h * 0.5f - h * (static_cast<float>(i) + 0.5f));
    // The highlight goes before the label so the text lands on top, and being 3 units smaller it
    // leaves 1.5 free on each side of the row.
    if (static_cast<int>(i) == value) ctx.backend.draw_shape(scratch_shape(ShapeKind::Rect, {w - 3, h - 3}, highlight_color), row);
    draw_label(ctx.backend, row, options[i], font_size, text_color, TextAlign::Left, 0, -w * 0.5f + pad);
  }
}

void InputField::draw(const Affine& m, UiDrawContext& ctx) {
  const Vec2 s = rect_size();
  const Color tint = state_tint_of(game_object());
  if (!game_object().get_component<Image>()) {
    ShapeDef& bg = scratch_shape(ShapeKind::Rect, s, color * tint);
    // The tint applies to the grey outline only; the focused blue is drawn as it stands.
    bg.outline = m_focused ? Color{0.2f, 0.45f, 0.9f, 1} : Color{0.3f, 0.3f, 0.3f, 1} * tint;
    bg.outline_width = m_focused ? 2.5f : 1.5f;
    ctx.backend.draw_shape(bg, m);
  }
  const float x = -s.x * 0.5f + std::abs(s.y) * 0.25f;
  // A focused empty field skips the placeholder and shows the caret alone.
  if (text.empty() && !m_focused) {
    Color dim = text_color * tint;
    dim.a *= 0.5f;
    draw_label(ctx.backend, m, placeholder, font_size, dim, TextAlign::Left, 0, x);
    return;
  }
  // The caret is a bar after the text; the backend has no text measuring, so it rides along.
  static std::string shown;
  // The caret is added to this reused copy, so the field's own text never contains it.
  shown.assign(text);
  if (m_focused) shown.append("|");
  draw_label(ctx.backend, m, shown, font_size, text_color * tint, TextAlign::Left, 0, x);
}

void draw_canvas(Canvas& canvas, UiDrawContext& ctx) {
  if (!canvas.enabled || !canvas.visible || !canvas.owner()) return;
  // Kept between calls for its capacity and emptied first, so no pointer from an earlier frame is
  // used. A widget's draw must not call draw_canvas, which would clear the list in mid-walk.
  static std::vector<std::pair<Dropdown*, Affine>> open;
  open.clear();
  // The walk visits a parent before its children, so children paint over it. It skips nested
  // canvases, which need their own draw_canvas call. The matrix is stored by value because the
  // walk's own one is a temporary.
  detail::walk_canvas(canvas.game_object(), canvas.to_design(ctx.camera), [&](GameObject& o, const Affine& m) {
    for (size_t i = 0; i < o.component_count(); ++i) {
      Component* c = o.component_at(i);
      if (!c->enabled || !c->type().is_a(Widget::static_type())) continue;
      static_cast<Widget*>(c)->draw(m, ctx);
      if (c->type().is_a(Dropdown::static_type()) && static_cast<Dropdown*>(c)->is_open())
        open.push_back({static_cast<Dropdown*>(c), m});
    }
  });
  // Open lists wait until the whole canvas is drawn; otherwise widgets later in the walk would
  // paint over them.
  for (auto& [d, m] : open) d->draw_list(m, ctx);
}

}  // namespace hr
