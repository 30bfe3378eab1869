// Sprites, armatures, skeletons and clips on objects.
#include "platform/render_components.h"

#include <array>
#include <bit>
#include <cstdint>

#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"

namespace hr {

// HR_FIELD turns the member's own name into the field name, so renaming a member here also renames
// the field that documents must use.
void SpriteRenderer::reflect(TypeBuilder<SpriteRenderer>& b) {
  HR_FIELD(b, art);
  HR_FIELD(b, shape);
  HR_FIELD(b, size);
  HR_FIELD(b, color);
  HR_FIELD(b, sorting_order);
}

namespace {
// Finds an asset in the engine's cache under its folder and name, or loads it. For folder "clips"
// and name "door" the key is "clips/door" and the file is clips/door.json under the asset root. An
// AssetError is logged and becomes an empty pointer, so callers test for null instead of catching.
template <class Data>
std::shared_ptr<const Data> load_cached(std::string_view folder, std::string_view name) {
  Engine* e = Engine::current();
  // An unset name returns before the cache and the log, so a component without an asset stays
  // silent.
  if (!e || name.empty()) return nullptr;
  using Ptr = std::shared_ptr<const Data>;
  static thread_local std::string key;  // kept: a loaded armature is found without a new string
  key.assign(folder);
  key += '/';
  key += name;
  return e->assets().cached<Ptr>(key, [&]() {
    try {
      return std::make_unique<Ptr>(Data::load(e->assets().root() / folder / (std::string(name) + ".json")));
    } catch (const AssetError& err) {
      log_error(err.what());
      return std::make_unique<Ptr>();
    }
  });
}
}  // namespace

std::shared_ptr<const ArmatureData> load_armature_data(std::string_view name) {
  return load_cached<ArmatureData>("armatures", name);
}
std::shared_ptr<const ClipData> load_clip_data(std::string_view name) { return load_cached<ClipData>("clips", name); }

// ---- Armature ------------------------------------------------------------------------------

// A copy is a fresh armature of the same asset: the runtime is made again when it loads.
Armature::Armature(const Armature& o)
    : Component(o), armature(o.armature), animation(o.animation), sorting_order(o.sorting_order), time_scale(o.time_scale) {}

void Armature::reflect(TypeBuilder<Armature>& b) {
  HR_FIELD(b, armature);
  HR_FIELD(b, animation);
  HR_FIELD(b, sorting_order);
  HR_FIELD(b, time_scale);
}

// Fields go to the instance before play, so the animation starts with the right order and speed.
// Without data no instance is made, which is why the methods below check m_instance.
void Armature::on_load() {
  m_tint_applied = false;  // a rebuilt instance starts with the default tint
  auto data = load_armature_data(armature);
  if (!data) return;
  m_instance = std::make_unique<ArmatureInstance>(std::move(data));
  m_instance->set_sorting_order(sorting_order);
  m_instance->set_time_scale(time_scale);
  if (!animation.empty()) m_instance->play(animation);
}

// dt is passed on unscaled because the instance was given the time scale itself.
void Armature::on_animate(float dt) {
  if (m_instance) m_instance->advance(dt);
}

const std::string& Armature::armature_name() const { return m_instance ? m_instance->name() : armature.str(); }
void Armature::fade_in(Name name) {
  if (m_instance) m_instance->fade_in(name);
}
void Armature::play(Name name) {
  if (m_instance) m_instance->play(name);
}
// The field is set even without an instance, so a value given before on_load is applied there, and
// copies inherit it.
void Armature::set_time_scale(float scale) {
  time_scale = scale;
  if (m_instance) m_instance->set_time_scale(scale);
}
float Armature::get_time_scale() const { return m_instance ? m_instance->time_scale() : time_scale; }
// Without an instance the listener is dropped, not queued, and 0 comes back; register after
// on_load.
int Armature::add_event_listener(FrameEventListener listener) {
  return m_instance ? m_instance->add_event_listener(std::move(listener)) : 0;
}
void Armature::set_display_index(std::string_view slot, int index) {
  if (m_instance) m_instance->set_display_index(slot, index);
}
int Armature::display_index(std::string_view slot) const { return m_instance ? m_instance->display_index(slot) : -1; }
void Armature::set_display_controller(std::string_view slot, std::string_view anim) {
  if (m_instance) m_instance->set_display_controller(slot, anim);
}
void Armature::set_sorting_order(int order) {
  sorting_order = order;
  if (m_instance) m_instance->set_sorting_order(order);
}
int Armature::get_sorting_order() const { return sorting_order; }
void Armature::set_tint(Color c) {
  // To the bit, so that a change of sign or a NaN still goes through.
  const auto bits = [](Color k) { return std::bit_cast<std::array<uint32_t, 4>>(k); };
  // 0.0 and -0.0 compare equal as floats but differ in bits, so that change is applied, while a
  // NaN tint repeated with the same bits is skipped.
  if (m_tint_applied && bits(c) == bits(m_applied_tint)) return;
  // Returning before anything is recorded keeps a tint that reached no instance from counting as
  // applied.
  if (!m_instance) return;
  m_instance->set_tint(c);
  m_applied_tint = c;
  m_tint_applied = true;
}
Color Armature::tint() const { return m_instance ? m_instance->tint() : Color{}; }
std::string_view Armature::current_animation() const { return m_instance ? m_instance->current_animation() : ""; }
// True without an instance, so code waiting for the animation to end is not held up by an armature
// that failed to load.
bool Armature::is_complete() const { return !m_instance || m_instance->is_complete(); }

// ---- Skeleton ------------------------------------------------------------------------------

Skeleton::Skeleton(const Skeleton& o) : Component(o), armature(o.armature), animation(o.animation), draw_order(o.draw_order) {}

void Skeleton::reflect(TypeBuilder<Skeleton>& b) {
  HR_FIELD(b, armature);
  HR_FIELD(b, animation);
  HR_FIELD(b, draw_order);
}

void Skeleton::on_load() {
  auto data = load_armature_data(armature);
  if (!data) return;
  m_player = std::make_unique<SkeletonPlayer>(std::move(data));
  m_player->set_draw_order(draw_order);
  // The starting animation loops on track 0.
  if (!animation.empty()) m_player->set_animation(0, animation, true);
}

void Skeleton::on_animate(float dt) {
  if (m_player) m_player->advance(dt);
}
void Skeleton::set_animation(int track, std::string_view name, bool loop) {
  if (m_player) m_player->set_animation(track, name, loop);
}
// Unlike draw_order, the scale has no field behind it: a call before on_load is lost, and a copy
// does not inherit it.
void Skeleton::set_time_scale(float scale) {
  if (m_player) m_player->set_time_scale(scale);
}
void Skeleton::set_draw_order(int order) {
  draw_order = order;
  if (m_player) m_player->set_draw_order(order);
}
int Skeleton::get_draw_order() const { return draw_order; }

// ---- ClipAnimator --------------------------------------------------------------------------

ClipAnimator::ClipAnimator(const ClipAnimator& o) : Component(o), clip(o.clip), play_on_load(o.play_on_load), speed(o.speed) {}

void ClipAnimator::reflect(TypeBuilder<ClipAnimator>& b) {
  HR_FIELD(b, clip);
  HR_FIELD(b, play_on_load);
  HR_FIELD(b, speed);
  // Registered by name so that messages can start and stop the clip; neither takes an argument, so
  // the message's value is ignored.
  HR_METHOD(b, play);
  HR_METHOD(b, stop);
}

void ClipAnimator::on_load() {
  auto data = load_clip_data(clip);
  if (!data) return;
  m_player = std::make_unique<ClipPlayer>(std::move(data));
  const ObjectHandle self = game_object().handle();
  // The handler captures a handle, not a pointer, so an event for an object that no longer exists
  // resolves to null and is dropped.
  m_player->set_event_handler([self](std::string_view method, const Value& arg) {
    if (GameObject* o = self.get()) Engine::current()->send_message(*o, method, arg);
  });
  if (play_on_load) m_player->play();
}

void ClipAnimator::on_animate(float dt) {
  // A stopped clip writes nothing, leaving the object's position and scale to other code.
  if (!m_player || !m_player->is_playing()) return;
  const ObjectHandle self = game_object().handle();
  m_player->advance(dt * speed);
  GameObject* o = self.get();
  // Event handlers run by advance may destroy the object. It is tested first because this
  // component, and m_player with it, may be gone too.
  if (!o || !m_player) return;
  const ClipSample s = m_player->sample();
  // Starting from the current position keeps whatever the clip does not animate: at (1, 2, 5), a
  // sample with only x = 3 gives (3, 2, 5).
  Vec3 p = o->local_position();
  if (s.x) p.x = *s.x;
  if (s.y) p.y = *s.y;
  o->set_local_position(p);
  if (s.scale) o->set_local_scale({*s.scale, *s.scale});
  if (s.alpha)
    if (auto* sprite = o->get_component<SpriteRenderer>()) sprite->color.a = *s.alpha;
}

void ClipAnimator::play() {
  if (m_player) m_player->play();
}
void ClipAnimator::stop() {
  if (m_player) m_player->stop();
}

}  // namespace hr
