// The engine: object pool, scene, frame loop, messages, scheduling and the services game code
// reaches through it. One engine is current at a time (`engine()`).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/handle.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/value.h"

namespace hr {

class AdBridge;
class AssetDb;
class AudioDevice;
class CanvasIndex;
class Physics;
class SettingsStore;
class Input;
class Presentation;
class SoundIndex;

struct EngineDef {
  std::string asset_root;      // folder holding templates/, scenes/, ...; empty: the source tree's
  float fixed_step = 0.02f;    // seconds per physics step
  float max_frame_time = 0.1f; // a longer frame (a load, a stall) is cut to this
  uint64_t seed = 1;
};

class Engine {
 public:
  explicit Engine(const EngineDef& def = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- frame loop ------------------------------------------------------------------------
  // Runs one frame of `dt` seconds in the documented order. Returns false once quit was asked.
  bool frame(float dt);
  void request_quit() { m_quit = true; }
  bool quit_requested() const { return m_quit; }

  double time() const { return m_time; }            // engine time, never scaled
  float delta_time() const { return m_delta; }      // this frame's (clamped) time
  float fixed_delta_time() const { return m_def.fixed_step; }
  uint64_t frame_count() const { return m_frame_count; }
  // Inside a fixed step the frame time reads as the step's, as game code expects there.
  bool in_fixed_step() const { return m_in_fixed; }

  // ---- objects ---------------------------------------------------------------------------
  GameObject* create_object(std::string name);  // an empty active object in the scene
  // Deep copy of a template (or of any object): internal references re-pointed at the copy,
  // load steps run now, creation steps in the next start pass.
  GameObject* instantiate(ObjectHandle original, GameObject* parent = nullptr);
  GameObject* instantiate(std::string_view template_name, GameObject* parent = nullptr);  // nullptr + log if missing
  // Takes effect at the end of the frame (or once `delay` seconds of engine time have passed).
  void destroy(GameObject* object, float delay = 0);
  void keep_across_loads(GameObject* object);

  GameObject* find(std::string_view name) const;  // first active scene object of that name
  void find_with_tag(std::string_view tag, std::vector<GameObject*>& out) const;  // creation order
  const std::vector<ObjectHandle>& scene_objects() const { return m_scene; }
  GameObject* resolve(ObjectHandle h) const {
    if (h.index >= m_views.size()) return nullptr;
    const detail::SlotView& s = m_views[h.index];
    return s.generation == h.generation ? s.object : nullptr;
  }

  // ---- messages and named methods --------------------------------------------------------
  // Delivered at once to every component of an active object that has a method of that name,
  // in component order. Returns how many received it.
  int send_message(GameObject& target, std::string_view method, const Value& arg = {});
  // The same, for a method name interned once by the sender (messages sent every frame).
  int send_message(GameObject& target, NameId method, const Value& arg = {});
  bool call_method(Component& target, NameId method, const Value& arg);

  // ---- scheduling (engine time) ----------------------------------------------------------
  void invoke(Component& target, std::string_view method, float delay, float period, Value arg);
  void cancel_invoke(const Component& target, std::string_view method);  // empty: all of its
  bool is_invoking(const Component& target, std::string_view method) const;
  void start_routine(ObjectHandle owner, float seconds, std::function<void()> then);

  // ---- scenes ----------------------------------------------------------------------------
  // Takes effect at the start of the next frame.
  void request_scene(std::string name) { m_requested_scene = std::move(name); }
  // Switches now (start-up, tests). Throws AssetError; on error the current scene stays.
  void load_scene_now(const std::string& name);
  const std::string& scene_name() const { return m_scene_name; }
  // Counts the scenes loaded so far: a restart of the same scene gets a new number.
  uint64_t scene_serial() const { return m_scene_serial; }
  // The last scene switch that failed (empty if none since the last success).
  const std::string& scene_error() const { return m_scene_error; }

  // ---- services --------------------------------------------------------------------------
  AssetDb& assets() { return *m_assets; }
  Physics& physics() { return *m_physics; }
  Random& random() { return m_random; }
  Input& input() { return *m_input; }
  SettingsStore& settings() { return *m_settings; }
  // Silent until the app gives a real device; headless runs keep the silent one.
  AudioDevice& audio() { return *m_audio; }
  // The scene's loaded sound components by clip.
  SoundIndex& sounds() { return *m_sounds; }
  // The scene's loaded interface canvases.
  CanvasIndex& canvases() { return *m_canvases; }
  // The local stand-in unless the host platform provides a bridge.
  AdBridge& ads() { return *m_ads; }
  void set_ads(std::unique_ptr<AdBridge> bridge);
  void set_audio(std::unique_ptr<AudioDevice> device);
  void set_settings(std::unique_ptr<SettingsStore> store);
  // Drawing, sound and the window live behind this; a bare engine has a silent, blind one.
  Presentation* presentation() const { return m_presentation; }
  void set_presentation(Presentation* p) { m_presentation = p; }

  // Called right after the input edges are sampled (frame step 3): the interface reads taps here.
  std::function<void()> on_input;
  // Called at the end of every frame (render step); the app draws here.
  std::function<void()> on_render;

  // For the lifetime of component steps: the engine that is running.
  static Engine* current() { return s_current; }
  void make_current() {
    s_current = this;
    publish_slots();
  }

 private:
  friend class GameObject;
  friend class AssetDb;

  struct Slot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 1;
  };
  struct Invocation {
    double due;
    float period;  // < 0: once
    ObjectHandle object;
    uint32_t slot;
    NameId method;
    Value arg;
    uint64_t serial;
    bool cancelled = false;
  };
  struct Routine {
    double due;
    ObjectHandle owner;
    std::function<void()> then;  // empty once run or dropped
    uint64_t serial;
  };
  // An entry of the queue of scheduled calls: the invocation or routine in slot `index` of its
  // pool, due at `due`. Each scheduled call has exactly one entry; its pool slot is freed when the
  // entry leaves the queue, so a slot seen through an entry is never another call's.
  struct Queued {
    double due;
    uint64_t serial;
    uint32_t index;
    bool routine;
  };
  // The queue: a wheel of buckets, each a tick of engine time wide, for the calls due within its
  // turn, and a list for those due later. A frame takes the buckets it has passed and sorts only
  // the calls it found due; scheduling is an append.
  static constexpr double kTick = 1.0 / 64;
  static constexpr size_t kWheel = 256;  // four seconds
  struct Wheel {
    std::vector<Queued> buckets[kWheel];
    std::vector<Queued> later;      // due kWheel ticks or more after `tick`
    int64_t tick = 0;               // the first tick not yet wholly taken
    int64_t later_tick = INT64_MAX; // the earliest tick in `later`
    void push(const Queued& q);
    // Appends every entry due by `now`, in no order.
    void take_due(double now, std::vector<Queued>& out);
    void clear();
  };
  struct DelayedDestroy {
    double due;
    ObjectHandle object;
  };

  void publish_slots() {
    if (s_current != this) return;
    detail::g_slots = m_views.data();
    detail::g_slot_count = m_views.size();
  }
  GameObject* allocate(std::string_view name, bool prototype);
  void free_object(GameObject* object);
  GameObject* clone_tree(const GameObject& original, std::vector<std::pair<ObjectHandle, ObjectHandle>>& map,
                         bool prototype = false);
  void discard_tree(GameObject* object);  // frees at once, no steps: prototypes and failed loads
  void instantiate_group(const std::vector<ObjectHandle>& originals, std::vector<GameObject*>& out);
  void remap_handles(const std::vector<GameObject*>& objects,
                     const std::vector<std::pair<ObjectHandle, ObjectHandle>>& map);
  void add_to_scene(GameObject* object);
  void refresh_activity(GameObject* object);
  void queue_start(Component& component);
  void start_pass();
  void fixed_step();
  void run_scheduler();
  void destroy_pending();
  void destroy_now(GameObject* object);
  void switch_scene(const std::string& name);
  // Per-step lists: every scene component whose class overrides the step, in scene order and
  // then component order, as the frame loop visits them.
  enum StepKind { kFixedStep, kUpdateStep, kAnimateStep, kLateStep, kStepKinds };
  void list_steps(GameObject& object, size_t first_component);
  void component_added(GameObject& object, Component& component);
  void rebuild_step_lists();
  template <class F>
  void for_each_step(StepKind kind, F&& f);

  EngineDef m_def;
  std::vector<Slot> m_slots;
  std::vector<detail::SlotView> m_views;  // m_slots as handles read them
  std::vector<uint32_t> m_free_slots;
  // Destroyed objects, recycled, the most recent last: the next object takes its memory.
  std::vector<std::unique_ptr<GameObject>> m_spare_objects;
  std::vector<ObjectHandle> m_scene;  // creation order; compacted after destruction
  // The component is read straight from the entry once its object's handle still resolves:
  // components live as long as their object.
  struct StepRef {
    ObjectHandle object;
    Component* component;
  };
  std::vector<StepRef> m_steps[kStepKinds];
  bool m_steps_dirty = false;  // a component joined an object in mid-list: rebuild before the next walk
  size_t m_step_holes = 0;     // objects destroyed since the step lists were last compacted
  uint64_t m_activity_epoch = 1;  // moves on every activation change and re-parenting
  std::vector<ComponentRefBase> m_pending_start;
  std::vector<ComponentRefBase> m_start_batch;
  std::vector<ObjectHandle> m_pending_destroy;
  std::vector<ObjectHandle> m_destroy_batch;
  // Pools of scheduled calls (slots are reused), and the queue of their due times, so a frame
  // looks only at what is due.
  std::vector<Invocation> m_invocations;
  std::vector<uint32_t> m_free_invocations;
  std::vector<Routine> m_routines;
  std::vector<uint32_t> m_free_routines;
  Wheel m_queue;
  std::vector<Queued> m_due;  // this pass's calls, taken off the queue before any runs
  std::vector<DelayedDestroy> m_delayed_destroy;
  std::vector<std::pair<ObjectHandle, ObjectHandle>> m_clone_map;  // instantiate's, kept
  std::vector<GameObject*> m_clone_objects;
  // Copies of child lists for walks that run game code, stacked for nested walks; each walk
  // reads its own range by index and gives it back when it ends.
  std::vector<ObjectHandle> m_handle_stack;
  struct HandleStack {
    std::vector<ObjectHandle>& stack;
    size_t begin, end;
    HandleStack(std::vector<ObjectHandle>& s, const HandleList& items)
        : stack(s), begin(s.size()) {
      s.insert(s.end(), items.begin(), items.end());
      end = s.size();
    }
    ~HandleStack() { stack.resize(begin); }
    HandleStack(const HandleStack&) = delete;
    HandleStack& operator=(const HandleStack&) = delete;
  };
  uint64_t m_serial = 0;
  uint64_t m_creation_serial = 0;

  double m_time = 0;
  float m_delta = 0;
  float m_accumulator = 0;
  uint64_t m_frame_count = 0;
  bool m_in_fixed = false;
  bool m_quit = false;
  bool m_scene_dirty = false;  // destruction left holes in m_scene

  std::string m_scene_name;
  uint64_t m_scene_serial = 0;
  std::string m_requested_scene;
  std::string m_scene_error;

  Random m_random;
  std::unique_ptr<AssetDb> m_assets;
  std::unique_ptr<Physics> m_physics;
  std::unique_ptr<Input> m_input;
  std::unique_ptr<SettingsStore> m_settings;
  std::unique_ptr<AudioDevice> m_audio;
  std::unique_ptr<SoundIndex> m_sounds;
  std::unique_ptr<CanvasIndex> m_canvases;
  std::unique_ptr<AdBridge> m_ads;
  Presentation* m_presentation = nullptr;

  static Engine* s_current;
};

inline Engine& engine() { return *Engine::current(); }

}  // namespace hr
