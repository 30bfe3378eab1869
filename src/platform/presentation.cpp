// The scene renderer: world drawables sorted by order once a frame, then the screen-space interface.
#include "platform/presentation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/armature.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/render_components.h"
#include "platform/settings_store.h"
#include "platform/ui.h"


namespace hr {

void CameraComponent::reflect(TypeBuilder<CameraComponent>& b) {
  HR_FIELD(b, half_height);
  HR_FIELD(b, background);
}

namespace {

constexpr std::string_view kMainCamera = "Main Camera";
constexpr float kDesignWidth = 1280, kDesignHeight = 720;
const Color kNoCameraBackground = CameraComponent{}.background;

Camera camera_of(const GameObject* object, float design_w, float design_h) {
  Camera c;
  c.design_width = c.window_width = design_w;
  c.design_height = c.window_height = design_h;
  if (!object) return c;
  c.position = object->position();
  if (auto* view = object->get_component<CameraComponent>(); view && view->half_height > 0)
    c.half_height = view->half_height;
  return c;
}

// Pixels a unit-quad transform covers along its two sides, rounded up; float noise just above a
// whole size (1280.0001) does not count, or art drawn at its own size would never be drawn 1:1.
void quad_pixels(const Affine& t, int& w, int& h) {
  w = static_cast<int>(std::ceil(std::hypot(t.a, t.b) - 1e-3f));
  h = static_cast<int>(std::ceil(std::hypot(t.c, t.d) - 1e-3f));
}

ShapeKind shape_kind(std::string_view name) {
  if (name == "ellipse") return ShapeKind::Ellipse;
  if (name == "rounded") return ShapeKind::RoundedRect;
  return ShapeKind::Rect;
}

// Takes a frame's draw calls and draws nothing, so a walk over the frame tells the art cache which
// pictures it is about to need. Sizes are the real backend's.
class PlanBackend final : public SilentBackend {
 public:
  explicit PlanBackend(RenderBackend& real) : m_real(real) {}
  Vec2 image_size(ImageId image) const override { return m_real.image_size(image); }
  int design_width() const override { return m_real.design_width(); }
  int design_height() const override { return m_real.design_height(); }
  Vec2 window_size() const override { return m_real.window_size(); }
  bool fullscreen() const override { return m_real.fullscreen(); }
  bool has_font() override { return m_real.has_font(); }

 private:
  RenderBackend& m_real;
};

}  // namespace

Camera main_camera(const Engine& engine) { return camera_of(engine.find(kMainCamera), kDesignWidth, kDesignHeight); }
Vec2 world_to_screen(const Engine& engine, Vec2 world) { return main_camera(engine).world_to_design(world); }
Vec2 screen_to_world(const Engine& engine, Vec2 screen) { return main_camera(engine).design_to_world(screen); }

Presentation::Presentation(std::unique_ptr<RenderBackend> backend, std::filesystem::path asset_root)
    : m_backend(std::move(backend)) {
  if (!m_backend) throw std::invalid_argument("Presentation needs a render backend");
  m_plan = std::make_unique<PlanBackend>(*m_backend);
  m_target = m_backend.get();
  m_art = std::make_unique<ArtCache>(*m_backend, std::move(asset_root));
  m_ui = std::make_unique<UiSystem>();
  m_camera = camera_of(nullptr, float(m_backend->design_width()), float(m_backend->design_height()));
}

Presentation::~Presentation() {
  if (m_installed && m_installed->presentation() == this) {
    m_installed->set_presentation(nullptr);
    m_installed->on_input = nullptr;
    m_installed->on_render = nullptr;
  }
}

void Presentation::install(Engine& engine) {
  m_installed = &engine;
  // Rasters are kept beside the settings store, so a run with a data folder reuses the last run's;
  // a run that keeps nothing on disk (a headless test) keeps no rasters either.
  if (engine.settings().persistent() && m_art->disk_cache().empty())
    m_art->set_disk_cache(engine.settings().file().parent_path() / "rasters");
  engine.set_presentation(this);
  engine.on_input = [this, &engine] {
    update_camera(engine);
    m_ui->process(engine, m_camera);
  };
  engine.on_render = [this, &engine] { render(engine); };
}

void Presentation::update_camera(Engine& engine) {
  GameObject* cam = m_camera_object.get();
  if (!cam || cam->name() != kMainCamera || !cam->active_in_hierarchy() || cam->is_prototype()) {
    cam = engine.find(kMainCamera);
    m_camera_object = cam ? cam->handle() : ObjectHandle{};
  }
  m_camera = camera_of(cam, float(m_backend->design_width()), float(m_backend->design_height()));
  const auto* view = cam ? cam->get_component<CameraComponent>() : nullptr;
  m_background = view ? view->background : kNoCameraBackground;
}

void Presentation::collect(Engine& engine) {
  m_world.clear();
  m_screen.clear();
  uint32_t serial = 0;
  for (ObjectHandle h : engine.scene_objects()) {
    GameObject* o = engine.resolve(h);
    if (!o || !o->active_in_hierarchy()) continue;
    for (size_t i = 0, n = o->component_count(); i < n; ++i) {
      Component* c = o->component_at(i);
      if (!c->enabled) continue;
      const TypeInfo& t = c->type();
      if (t.is_a(SpriteRenderer::static_type())) {
        m_world.push_back({static_cast<SpriteRenderer*>(c)->sorting_order, serial++, ItemKind::Sprite, c});
      } else if (t.is_a(Armature::static_type())) {
        const ArmatureInstance* a = std::as_const(*static_cast<Armature*>(c)).instance();
        if (a) m_world.push_back({a->sorting_order(), serial++, ItemKind::Armature, c});
      } else if (t.is_a(Skeleton::static_type())) {
        SkeletonPlayer* s = static_cast<Skeleton*>(c)->player();
        if (s) m_world.push_back({s->draw_order(), serial++, ItemKind::Skeleton, c});
      } else if (t.is_a(Canvas::static_type())) {
        auto* canvas = static_cast<Canvas*>(c);
        if (!canvas->visible) continue;
        (canvas->world_space ? m_world : m_screen).push_back({canvas->sort_order, serial++, ItemKind::Canvas, c});
      }
    }
  }
  // Serials are unique, so the plain sort is stable by collection order and needs no buffer.
  const auto by_order = [](const Item& x, const Item& y) { return x.order != y.order ? x.order < y.order : x.serial < y.serial; };
  std::sort(m_world.begin(), m_world.end(), by_order);
  std::sort(m_screen.begin(), m_screen.end(), by_order);
}

bool Presentation::plan_frame(Engine& engine) {
  // Pictures belong to a scene; a switch drops them so the new scene does not inherit stale sizes.
  if (engine.scene_name() == m_scene) return false;
  m_art->clear();
  m_scene = engine.scene_name();
  // A scene's first frame asks for most of its pictures at once: walk it once without drawing, so
  // they are rasterised side by side rather than one after another.
  update_camera(engine);
  collect(engine);
  m_art->plan_begin();
  draw_items(*m_plan);
  m_art->plan_rasterise();
  return true;
}

void Presentation::prefetch(Engine& engine) { plan_frame(engine); }

void Presentation::draw(Engine& engine) {
  const bool planned = plan_frame(engine);
  update_camera(engine);
  collect(engine);
  m_backend->begin_frame(m_background);
  draw_items(*m_backend);
  if (planned) m_art->plan_end();
}

void Presentation::draw_items(RenderBackend& target) {
  m_target = &target;
  for (const Item& item : m_world) {
    switch (item.kind) {
      case ItemKind::Sprite:
        draw_sprite(*static_cast<SpriteRenderer*>(item.component));
        break;
      case ItemKind::Armature: {
        auto* a = static_cast<Armature*>(item.component);
        draw_pose(a->game_object(), *a->evaluate_pose());
        break;
      }
      case ItemKind::Skeleton: {
        auto* s = static_cast<Skeleton*>(item.component);
        draw_pose(s->game_object(), s->player()->evaluate_pose());
        break;
      }
      case ItemKind::Canvas:
        draw_canvas_item(*static_cast<Canvas*>(item.component));
        break;
    }
  }
  for (const Item& item : m_screen) draw_canvas_item(*static_cast<Canvas*>(item.component));
  m_target = m_backend.get();
}

void Presentation::present() { m_backend->end_frame(); }

bool Presentation::save_png(const std::filesystem::path& path) { return m_backend->save_png(path); }

void Presentation::draw_sprite(SpriteRenderer& sprite) {
  if (sprite.color.a <= 0) return;
  const Affine world = sprite.game_object().world_matrix();
  if (!sprite.art.empty()) {
    const Affine t = m_camera.sprite_transform(world, sprite.size.x, sprite.size.y);
    int w, h;
    quad_pixels(t, w, h);
    m_target->draw_image(m_art->load(sprite.art, w, h), t, sprite.color);
    return;
  }
  m_shape.kind = shape_kind(sprite.shape);
  m_shape.size = sprite.size;
  m_shape.corner_radius = 0.25f * std::min(std::fabs(sprite.size.x), std::fabs(sprite.size.y));
  m_shape.points.clear();
  m_shape.fill = sprite.color;
  m_shape.outline = {0, 0, 0, 0};
  m_shape.outline_width = 0;
  m_target->draw_shape(m_shape, m_camera.world_to_design_affine() * world);
}

void Presentation::draw_pose(const GameObject& object, const PoseList& pose) {
  const Affine to_design = m_camera.world_to_design_affine() * object.world_matrix();
  for (const SlotPose& slot : pose) {
    if (!slot.visible || !slot.display || slot.color.a <= 0) continue;
    const ArmatureDisplay& d = *slot.display;
    const Affine m = to_design * slot.transform;  // display space to design pixels
    if (d.kind == DisplayKind::Art) {
      const Affine t = m * Affine{d.width, 0, 0, -d.height, 0, 0};
      int w, h;
      quad_pixels(t, w, h);
      m_target->draw_image(m_art->load(d.art, w, h), t, slot.color);
      continue;
    }
    m_shape.kind = d.kind == DisplayKind::Ellipse ? ShapeKind::Ellipse
                   : d.kind == DisplayKind::Polygon ? ShapeKind::Polygon
                                                    : ShapeKind::Rect;
    m_shape.size = {d.width, d.height};
    m_shape.corner_radius = 0;
    if (d.kind == DisplayKind::Polygon)
      m_shape.points.assign(d.points.begin(), d.points.end());
    else
      m_shape.points.clear();
    m_shape.fill = d.color * slot.color;
    m_shape.outline = d.outline * slot.color;
    // Outline widths are world units in the file and design pixels at the backend.
    m_shape.outline_width = d.outline_width * std::sqrt(std::fabs(m.determinant()));
    m_target->draw_shape(m_shape, m);
  }
}

void Presentation::draw_canvas_item(Canvas& canvas) {
  UiDrawContext context{*m_target, *m_art, m_camera};
  draw_canvas(canvas, context);
}

}  // namespace hr
