// Skeletal animation: armature data in our JSON format, the per-unit players and clips for plain objects.
//
// Pure data and time: nothing here draws or knows game objects. The renderer reads evaluate_pose();
// the engine's component wrappers call advance() once a frame and forward frame events.
// Coordinates are armature space: y up, rotations in degrees, anticlockwise positive.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/block_pool.h"
#include "platform/math.h"
#include "platform/names.h"
#include "platform/value.h"

namespace hr {

// How a keyframe moves towards the next one.
enum class Ease : uint8_t { Linear, Step, InOut };

struct ArmatureBone {
  std::string name;
  int parent = -1;  // index of an earlier bone, or -1 for a root
  float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;  // rest transform, relative to the parent
};

enum class DisplayKind : uint8_t { Art, Ellipse, Rect, Polygon };

// One thing a slot can show: a named picture or a simple filled shape, centred on its own origin.
struct ArmatureDisplay {
  DisplayKind kind = DisplayKind::Art;
  std::string art;                    // Art: picture name, resolved by the renderer
  float width = 1, height = 1;        // world units (ellipse and rect: full size)
  float x = 0, y = 0, rotation = 0;   // offset from the slot's bone (already inside SlotPose::transform)
  std::vector<Vec2> points;           // Polygon: outline in the display's own space
  Color color;                        // shapes: fill
  Color outline{0, 0, 0, 0};          // shapes: outline colour (alpha 0 = none)
  float outline_width = 0;
};

struct ArmatureSlot {
  std::string name;
  int bone = 0;
  int display_index = 0;  // shown at creation; -1 = nothing
  Color color;            // multiplied into everything the slot shows
  std::vector<ArmatureDisplay> displays;
};

// Bone keys are offsets from the rest transform: x, y and rotation add, scales multiply.
struct BoneKey {
  float t = 0;
  float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
  Ease ease = Ease::Linear;
};
struct BoneTimeline {
  int bone = 0;
  std::vector<BoneKey> keys;  // sorted by t
};

// A display key switches the slot when the play head reaches it; a colour key is a multiplier on the
// slot's colour and blends like a bone key.
struct DisplayKey {
  float t = 0;
  int display_index = 0;
};
struct ColorKey {
  float t = 0;
  Color color;
  Ease ease = Ease::Linear;
};
struct SlotTimeline {
  int slot = 0;
  std::vector<DisplayKey> display_keys;  // sorted by t
  std::vector<ColorKey> color_keys;      // sorted by t
};

struct FrameEvent {
  float t = 0;
  Name name;
};

struct ArmatureAnimation {
  std::string name;
  NameId id = 0;  // intern(name): the players look animations up by id
  float duration = 0;  // seconds of one play
  float fade_in = 0;   // seconds of cross-fade when faded in
  int play_times = 1;  // 0 = loop for ever
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<FrameEvent> events;  // sorted by t
  // The times of every event and display key, sorted: a stretch of play holding none of them
  // has nothing to fire or show.
  std::vector<float> marks;
};

// Immutable once loaded; every instance of the armature shares one.
class ArmatureData {
 public:
  // All three throw AssetError naming `file`, the object and the field at fault.
  static std::shared_ptr<const ArmatureData> load(const std::filesystem::path& file);
  static std::shared_ptr<const ArmatureData> parse(std::string_view json_text, const std::string& file);
  static std::shared_ptr<const ArmatureData> from_json(const nlohmann::json& doc, const std::string& file);

  const std::string& name() const { return m_name; }
  const std::vector<ArmatureBone>& bones() const { return m_bones; }
  const std::vector<ArmatureSlot>& slots() const { return m_slots; }  // draw order, back to front
  const std::vector<ArmatureAnimation>& animations() const { return m_animations; }

  // -1 when there is none of that name.
  int bone_index(std::string_view name) const;
  int slot_index(std::string_view name) const;
  int animation_index(Name name) const;

 private:
  friend struct ArmatureReader;
  std::string m_name;
  std::vector<ArmatureBone> m_bones;
  std::vector<ArmatureSlot> m_slots;
  std::vector<ArmatureAnimation> m_animations;
};

// What the renderer draws for one slot.
struct SlotPose;
// The runtimes' own buffers come from the block pool: a unit's armature is made with the unit.
template <class T>
using RuntimeList = std::vector<T, block_pool::Allocator<T>>;
using PoseList = RuntimeList<SlotPose>;

namespace detail {
// Up to N values held in place, in order: a list that lives inside its owner, one cache miss
// nearer. The owner never holds more than N.
template <class T, std::size_t N>
class InlineList {
 public:
  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  T& operator[](std::size_t i) { return m_items[i]; }
  const T& operator[](std::size_t i) const { return m_items[i]; }
  T& back() { return m_items[m_size - 1]; }
  const T& back() const { return m_items[m_size - 1]; }
  void clear() { m_size = 0; }
  void push_back(const T& v) { m_items[m_size++] = v; }
  // Drops the first n, keeping the order of the rest.
  void erase_front(std::size_t n) {
    std::copy(m_items.begin() + n, m_items.begin() + m_size, m_items.begin());
    m_size -= n;
  }

 private:
  std::array<T, N> m_items{};
  std::size_t m_size = 0;
};
}  // namespace detail

struct SlotPose {
  int slot = 0;
  bool visible = false;                      // the display index names a display of the slot
  int display_index = -1;
  const ArmatureDisplay* display = nullptr;  // into the shared data; null when not visible
  Affine transform;                          // display space to armature space
  Color color;                               // slot colour x animated colour x tint
};

namespace detail {

// A member that a copy of its owner starts without: callbacks bound to the original owner, and the
// state of a dispatch in progress.
template <class T>
struct NotCopied {
  T value{};
  NotCopied() = default;
  NotCopied(const NotCopied&) {}
  NotCopied& operator=(const NotCopied&) { return *this; }
  NotCopied(NotCopied&&) noexcept = default;
  NotCopied& operator=(NotCopied&&) noexcept = default;
};

// Position in a timeline of a given duration played a given number of times (0 = for ever).
// Time is kept in double so that long loops do not drift off their keys.
class PlayHead {
 public:
  void start(float duration, int play_times);
  // Moves on by dt > 0, calling span(from, to, at_start) for each stretch of one play that it covers.
  // A stretch covers (from, to], or [from, to] when at_start says it opens a play, so that each mark
  // in the timeline is passed exactly once per play, also across loop ends and over many loops.
  template <class Span>
  void advance(double dt, Span&& span);

  double time() const { return m_time; }
  bool complete() const { return m_complete; }

 private:
  double m_time = 0;
  float m_duration = 0;
  int m_play_times = 1;
  int m_plays_done = 0;
  bool m_at_start = true;
  bool m_complete = false;
};

}  // namespace detail

// The event's name comes interned: a listener may compare it with a Name made once.
using FrameEventListener = std::function<void(Name event_name)>;

// One unit's armature: plays and cross-fades animations, fires frame events, owns slot displays.
// A copy (a template instantiated) starts with no listeners: they belong to whoever subscribed.
//
// Listeners may call play(), fade_in() and the setters from inside an event. The events of one advance
// are collected first and then dispatched in time order; once a listener starts another animation
// (or restarts this one), the rest of that advance's events are dropped, because they belong to an
// animation that is no longer current. advance() called from inside a listener is ignored, and a
// listener must not destroy the instance it listens to (the engine defers destruction to the frame's end).
class ArmatureInstance {
 public:
  HR_POOLED_ALLOCATION
  explicit ArmatureInstance(std::shared_ptr<const ArmatureData> data);

  const ArmatureData& data() const { return *m_data; }
  const std::string& name() const { return m_data->name(); }

  // Starts the named animation with its own fade-in time and play count; the animations playing so far
  // fade out over the same time and fire no more events. A name already playing restarts from 0.
  // An unknown name is logged once and ignored.
  // Per-frame callers pass a Name made once; text is interned on the way.
  void fade_in(Name animation);
  // The same without a fade: the pose jumps to the new animation at once.
  void play(Name animation);
  // play() with another play count than the animation's own (0 = loop for ever).
  void play(Name animation, int play_times);

  // Kept until set again. At 0 (or below) nothing advances and no event fires.
  void set_time_scale(float scale) { m_time_scale = scale; }
  float time_scale() const { return m_time_scale; }

  // Moves the animations on by dt x time scale and fires the frame events passed on the way.
  void advance(float dt);

  // Returns an id for remove_event_listener(). Safe to call from inside an event.
  int add_event_listener(FrameEventListener listener);
  void remove_event_listener(int id);

  // True when a finite animation has played all its plays (its last pose holds), or nothing plays.
  bool is_complete() const;
  // Empty when nothing plays.
  std::string_view current_animation() const;
  // Seconds into the current play of the current animation.
  float current_time() const;

  // Slots: -1 from slot_index() for an unknown name; setters ignore an unknown slot.
  int slot_index(std::string_view slot) const { return m_data->slot_index(slot); }
  // Always applies, whatever the controller; -1 hides the slot.
  void set_display_index(int slot, int display_index);
  void set_display_index(std::string_view slot, int display_index);
  int display_index(int slot) const;
  int display_index(std::string_view slot) const;
  // Empty: every animation may switch the slot's display. A name: from now on only the animation of
  // that name may. A name no animation has (the game uses "null") freezes the display for good.
  void set_display_controller(int slot, std::string_view animation);
  void set_display_controller(std::string_view slot, std::string_view animation);
  const std::string& display_controller(int slot) const;

  // One sorting group per armature: the order the renderer gives all its slots.
  void set_sorting_order(int order) { m_sorting_order = order; }
  int sorting_order() const { return m_sorting_order; }
  // Multiplied into the colour of every slot (components may exceed 1 to brighten).
  void set_tint(float r, float g, float b, float a) { m_tint = {r, g, b, a}; }
  void set_tint(Color tint) { m_tint = tint; }
  Color tint() const { return m_tint; }

  // The pose now, one entry per slot in draw order. The buffers are reused: no allocation after the
  // first call, and the reference stays valid until the next call.
  const PoseList& evaluate_pose();
  // Armature-space bone transforms of the last evaluate_pose(), in bone order.
  const RuntimeList<Affine>& bone_transforms() const { return m_world; }

 private:
  struct Track {
    int animation = 0;
    detail::PlayHead head;
    float fade_time = 0;  // 0 = fully in at once
    float fade_elapsed = 0;
    bool first_span = true;  // the display keys at t = 0 of the first play were shown when it started
    // No mark lies after the head and before this time, until the play starts over: the
    // stretches in between need not look at the animation at all.
    double next_mark = 0;
    float weight() const { return fade_time > 0 && fade_elapsed < fade_time ? fade_elapsed / fade_time : 1.f; }
  };
  struct BoneOffset {
    float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
  };

  void start(Name animation, int play_times, bool fade);
  void apply_display_key(int slot, int display_index, NameId animation);
  void apply_display_keys(const ArmatureAnimation& animation, double from, double to, bool include_from);
  void sample(const ArmatureAnimation& animation, double time);
  void dispatch_pending();

  // Fades piled on fades: beyond this many tracks the oldest, nearly invisible, goes.
  static constexpr std::size_t kMaxTracks = 8;

  // What every advance reads comes first, the tracks included, so it reads one stretch of memory.
  float m_time_scale = 1;
  uint32_t m_serial = 0;  // bumped whenever an animation starts, so a dispatch can tell it was replaced
  std::shared_ptr<const ArmatureData> m_data;

  // Each listener lives in its own allocation, so one may add listeners while it runs.
  struct Listener {
    HR_POOLED_ALLOCATION
    int id = 0;
    FrameEventListener fn;
    bool removed = false;
  };
  struct Events {
    RuntimeList<std::unique_ptr<Listener>> listeners;
    int next_id = 1;
    bool busy = false;  // inside advance(), dispatch included
    bool any_removed = false;
    RuntimeList<Name> pending;
  };
  detail::NotCopied<Events> m_events;
  detail::InlineList<Track, kMaxTracks> m_tracks;  // oldest first; the last one is the current animation

  int m_sorting_order = 0;
  Color m_tint;
  RuntimeList<int> m_display;
  RuntimeList<Name> m_controller;

  RuntimeList<BoneOffset> m_offsets, m_scratch_offsets;
  RuntimeList<Color> m_colors, m_scratch_colors;
  RuntimeList<Affine> m_world;
  PoseList m_pose;
};

// The second, smaller runtime a few units carry beside their armature: one track, set an animation,
// loop or play once, no fades and no display controllers. It drives an ArmatureInstance underneath,
// so data, evaluation and events are the same.
class SkeletonPlayer {
 public:
  HR_POOLED_ALLOCATION
  explicit SkeletonPlayer(std::shared_ptr<const ArmatureData> data) : m_armature(std::move(data)) {}

  // Starts the animation from 0, looping or once (then its last pose holds). Only track 0 exists: other
  // tracks and unknown names are logged once and ignored.
  void set_animation(int track, std::string_view animation, bool loop);
  void set_time_scale(float scale) { m_armature.set_time_scale(scale); }
  float time_scale() const { return m_armature.time_scale(); }
  void advance(float dt) { m_armature.advance(dt); }
  bool is_complete() const { return m_armature.is_complete(); }
  std::string_view current_animation() const { return m_armature.current_animation(); }
  float current_time() const { return m_armature.current_time(); }
  int add_event_listener(FrameEventListener listener) { return m_armature.add_event_listener(std::move(listener)); }
  void remove_event_listener(int id) { m_armature.remove_event_listener(id); }

  // The draw order of its mesh renderer.
  void set_draw_order(int order) { m_armature.set_sorting_order(order); }
  int draw_order() const { return m_armature.sorting_order(); }
  void set_tint(Color tint) { m_armature.set_tint(tint); }
  Color tint() const { return m_armature.tint(); }

  const std::string& name() const { return m_armature.name(); }
  const ArmatureData& data() const { return m_armature.data(); }
  const PoseList& evaluate_pose() { return m_armature.evaluate_pose(); }

 private:
  ArmatureInstance m_armature;
};

// Clip animation for plain objects: timed method calls, and optional tracks of the object's local
// x, y, uniform scale and alpha (absolute values).
struct ClipKey {
  float t = 0;
  float value = 0;
  Ease ease = Ease::Linear;
};
struct ClipEvent {
  float t = 0;
  std::string method;
  Value arg;  // none when the event has no argument
};

class ClipData {
 public:
  // All three throw AssetError naming `file`, the object and the field at fault.
  static std::shared_ptr<const ClipData> load(const std::filesystem::path& file);
  static std::shared_ptr<const ClipData> parse(std::string_view json_text, const std::string& file);
  static std::shared_ptr<const ClipData> from_json(const nlohmann::json& doc, const std::string& file);

  float duration() const { return m_duration; }
  bool loop() const { return m_loop; }
  const std::vector<ClipEvent>& events() const { return m_events; }  // sorted by t
  // Empty when the clip does not move that property.
  const std::vector<ClipKey>& x() const { return m_x; }
  const std::vector<ClipKey>& y() const { return m_y; }
  const std::vector<ClipKey>& scale() const { return m_scale; }
  const std::vector<ClipKey>& alpha() const { return m_alpha; }

 private:
  friend struct ClipReader;
  float m_duration = 0;
  bool m_loop = false;
  std::vector<ClipEvent> m_events;
  std::vector<ClipKey> m_x, m_y, m_scale, m_alpha;
};

// Values of the tracks at the play head; a property the clip does not move stays empty.
struct ClipSample {
  std::optional<float> x, y, scale, alpha;
};

using ClipEventHandler = std::function<void(std::string_view method, const Value& arg)>;

// Plays one clip. Events follow the armature's rules: once per play, every loop when looping, and a
// handler that restarts or stops the clip drops the rest of that advance's events.
class ClipPlayer {
 public:
  HR_POOLED_ALLOCATION
  explicit ClipPlayer(std::shared_ptr<const ClipData> clip) : m_clip(std::move(clip)) {}

  // May be called from inside the handler: the new one takes over after the current advance.
  void set_event_handler(ClipEventHandler handler);
  // From the start; also restarts a clip that is playing or complete.
  void play();
  void stop() { m_playing = false; ++m_serial; }
  // Playing and not yet at the end of a once-only clip.
  bool is_playing() const { return m_playing && !m_head.complete(); }
  bool is_complete() const { return m_head.complete(); }
  float time() const { return static_cast<float>(m_head.time()); }

  // Does nothing unless playing. A call from inside the event handler is ignored.
  void advance(float dt);
  ClipSample sample() const;

  const ClipData& clip() const { return *m_clip; }

 private:
  std::shared_ptr<const ClipData> m_clip;
  detail::PlayHead m_head;
  bool m_playing = false;
  uint32_t m_serial = 0;  // bumped by play() and stop(), so a dispatch can tell it was interrupted
  struct Events {
    ClipEventHandler handler;
    std::optional<ClipEventHandler> next;  // set from inside the handler
    bool busy = false;
    RuntimeList<const ClipEvent*> pending;
  };
  detail::NotCopied<Events> m_events;
};

}  // namespace hr
