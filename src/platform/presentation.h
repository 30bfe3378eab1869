// The scene renderer: takes the camera from the scene, collects every drawable, sorts and draws them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/armature.h"
#include "platform/art_cache.h"
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/render_backend.h"

namespace hr {

class Armature;
class ArmatureInstance;
class Canvas;
class Engine;
class GameObject;
class Skeleton;
class SpriteRenderer;
class UiSystem;

// The view of the scene object named "Main Camera": how much of the world it shows and what lies
// behind everything. An object of that name without this component sees 5 units up and down.
class CameraComponent : public Component {
  HR_COMPONENT(CameraComponent, Component)
 public:
  static void reflect(TypeBuilder<CameraComponent>& b);

  float half_height = 5;                    // orthographic size: half the view's height, world units
  Color background{0.08f, 0.09f, 0.1f, 1};  // the frame is cleared to this
};

// The camera the scene holds now: "Main Camera"'s world position and view, the design frame as the
// screen. Pointer positions are design pixels, so screen and design pixels are one space here.
// Works without any presentation (headless runs, tests).
Camera main_camera(const Engine& engine);
Vec2 world_to_screen(const Engine& engine, Vec2 world);
Vec2 screen_to_world(const Engine& engine, Vec2 screen);

// Owns what drawing needs: the backend (window or headless), the art cache, the camera and the
// interface's event system. One per engine; install() wires it into the frame loop.
class Presentation {
 public:
  // `asset_root` holds art/. Throws std::invalid_argument for a null backend.
  Presentation(std::unique_ptr<RenderBackend> backend, std::filesystem::path asset_root);
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  // Makes this the engine's presentation: the interface reads taps in the engine's input step and
  // the frame is drawn in its render step. The destructor undoes it.
  void install(Engine& engine);

  // Starts rasterising, in the background, the pictures the scene will draw in its next frame, as
  // it stands now, unless they are planned already. A run that draws the scene only later (a
  // headless screenshot) calls it as the scene loads, so they are ready by then.
  void prefetch(Engine& engine);
  // Draws the frame without showing it (a window frame is readable until present()), then present().
  void draw(Engine& engine);
  void present();
  void render(Engine& engine) {
    draw(engine);
    present();
  }

  // Writes the last drawn frame (on a window: only between draw and present). False, logged, on failure.
  bool save_png(const std::filesystem::path& path);

  // Takes the camera from the scene now (draw does it too).
  void update_camera(Engine& engine);
  const Camera& camera() const { return m_camera; }
  Vec2 world_to_screen(Vec2 world) const { return m_camera.world_to_design(world); }
  Vec2 screen_to_world(Vec2 screen) const { return m_camera.design_to_world(screen); }

  RenderBackend& backend() { return *m_backend; }
  ArtCache& art() { return *m_art; }
  // The interface's event system: taps, drags and scripted clicks on widgets.
  UiSystem& ui() { return *m_ui; }

 private:
  enum class ItemKind : uint8_t { Sprite, Armature, Skeleton, Canvas };
  struct Item {
    int order;
    uint32_t serial;  // collection order: creation order of the objects, component order within one
    ItemKind kind;
    Component* component;
  };

  void collect(Engine& engine);
  // On a scene new to the art cache: clears it, plans the frame and starts its rasters; true then.
  bool plan_frame(Engine& engine);
  // Draws the collected items onto `target`: the backend, or the plan that draws nothing.
  void draw_items(RenderBackend& target);
  void draw_sprite(SpriteRenderer& sprite);
  void draw_pose(const GameObject& object, const PoseList& pose);
  void draw_canvas_item(Canvas& canvas);

  std::unique_ptr<RenderBackend> m_backend;
  std::unique_ptr<RenderBackend> m_plan;  // takes the draw calls of a planning walk and drops them
  RenderBackend* m_target = nullptr;      // where draw_items is drawing
  std::unique_ptr<ArtCache> m_art;
  std::unique_ptr<UiSystem> m_ui;
  Camera m_camera;
  Color m_background{0.08f, 0.09f, 0.1f, 1};
  ObjectHandle m_camera_object;
  std::string m_scene;  // the scene the art cache holds pictures for
  Engine* m_installed = nullptr;

  // Reused every frame, so a steady scene draws without allocating.
  std::vector<Item> m_world;
  std::vector<Item> m_screen;
  ShapeDef m_shape;
};

}  // namespace hr
