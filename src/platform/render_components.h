// Components that put things on screen: sprites, armatures, the second skeleton runtime and clip
// animation. They hold what to draw and advance their animations; the scene renderer draws them.
#pragma once

#include <memory>
#include <string>

#include "platform/armature.h"
#include "platform/component.h"
#include "platform/math.h"

namespace hr {

// A picture (or a plain shape when `art` is empty) of `size` world units centred on the object.
class SpriteRenderer : public Component {
  HR_COMPONENT(SpriteRenderer, Component)
 public:
  static void reflect(TypeBuilder<SpriteRenderer>& b);

  std::string art;          // picture under assets/art/, e.g. "units/sun.svg"
  std::string shape;        // with no art: "rect", "ellipse" or "rounded"
  Vec2 size{1, 1};
  Color color;              // multiplied into the picture; alpha fades it
  int sorting_order = 0;    // world drawables are drawn by ascending order
};

// A skeletal animation on its object; the behaviour drives it, the renderer draws its pose.
class Armature : public Component {
  HR_COMPONENT(Armature, Component)
 public:
  Armature() = default;
  Armature(const Armature& o);
  static void reflect(TypeBuilder<Armature>& b);

  // Interned: every shot and unit copies them.
  Name armature;             // asset under assets/armatures/ (without .json)
  Name animation;            // played when the armature loads; empty: none
  int sorting_order = 0;
  float time_scale = 1;      // the starting time scale

  void on_load() override;
  void on_animate(float dt) override;

  // Null until loaded, or when the asset is missing or broken (then every call does nothing).
  // Whoever holds the instance may re-tint it, so the next set_tint() writes again.
  ArmatureInstance* instance() {
    m_tint_applied = false;
    return m_instance.get();
  }
  // Reading it, or posing it to draw, leaves the tint alone: the next set_tint() may still skip.
  const ArmatureInstance* instance() const { return m_instance.get(); }
  const PoseList* evaluate_pose() { return m_instance ? &m_instance->evaluate_pose() : nullptr; }
  const std::string& armature_name() const;

  void fade_in(Name name);
  void play(Name name);
  void set_time_scale(float scale);
  float get_time_scale() const;
  int add_event_listener(FrameEventListener listener);
  void set_display_index(std::string_view slot, int index);
  int display_index(std::string_view slot) const;
  void set_display_controller(std::string_view slot, std::string_view animation);
  void set_sorting_order(int order);
  int get_sorting_order() const;
  // The colour of every renderer under the armature. Units set it every frame, mostly to the
  // value already there: that write is skipped, sparing a visit to the instance.
  void set_tint(Color c);
  Color tint() const;
  std::string_view current_animation() const;
  bool is_complete() const;

 private:
  std::unique_ptr<ArmatureInstance> m_instance;
  // The instance holds m_applied_tint for sure. Cleared by every path that may replace or
  // re-tint the instance: loading and handing the instance out.
  bool m_tint_applied = false;
  Color m_applied_tint;
};

// The second, smaller skeleton runtime a few units carry beside their armature.
class Skeleton : public Component {
  HR_COMPONENT(Skeleton, Component)
 public:
  Skeleton() = default;
  Skeleton(const Skeleton& o);
  static void reflect(TypeBuilder<Skeleton>& b);

  std::string armature;
  std::string animation;  // set on track 0, looping, when loaded
  int draw_order = 0;

  void on_load() override;
  void on_animate(float dt) override;

  SkeletonPlayer* player() { return m_player.get(); }
  void set_animation(int track, std::string_view name, bool loop);
  void set_time_scale(float scale);
  void set_draw_order(int order);
  int get_draw_order() const;

 private:
  std::unique_ptr<SkeletonPlayer> m_player;
};

// Clip animation of a plain object: its events call the method of that name on the object's
// components ("动画结束", "动画开始", ...); its tracks move the object's x, y, scale and alpha.
class ClipAnimator : public Component {
  HR_COMPONENT(ClipAnimator, Component)
 public:
  ClipAnimator() = default;
  ClipAnimator(const ClipAnimator& o);
  static void reflect(TypeBuilder<ClipAnimator>& b);

  std::string clip;          // asset under assets/clips/ (without .json)
  bool play_on_load = true;
  float speed = 1;

  void on_load() override;
  void on_animate(float dt) override;
  void play();
  void stop();
  ClipPlayer* player() { return m_player.get(); }

 private:
  std::unique_ptr<ClipPlayer> m_player;
};

// Loads (once) armature and clip data by asset name; null and an error in the log when broken.
std::shared_ptr<const ArmatureData> load_armature_data(std::string_view name);
std::shared_ptr<const ClipData> load_clip_data(std::string_view name);

}  // namespace hr
