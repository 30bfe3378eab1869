// The one list of component registrations: the engine's own, then each game folder's.
#include "app/registry.h"

#include "platform/physics.h"
#include "platform/presentation.h"
#include "platform/reflect.h"
#include "platform/render_components.h"
#include "platform/sound_object.h"
#include "platform/ui.h"

namespace hr {

// Adds to whichever registry it is handed rather than fetching one, so the caller decides where
// the types land.
void register_platform_components(ComponentRegistry& r) {
  r.add<Armature>();
  r.add<AudioSource>();
  r.add<BoxCollider>();
  r.add<Button>();
  r.add<CameraComponent>();
  r.add<Canvas>();
  r.add<ClipAnimator>();
  r.add<Dropdown>();
  r.add<Image>();
  r.add<InputField>();
  r.add<Skeleton>();
  r.add<Slider>();
  r.add<SoundObject>();
  r.add<SpriteRenderer>();
  r.add<Text>();
  r.add<Toggle>();
}

// Declared here by hand, so each definition must sit in namespace hr with this exact signature, or
// the link fails.
void register_core_components(ComponentRegistry& r);
void register_level_components(ComponentRegistry& r);
void register_projectile_components(ComponentRegistry& r);
void register_unit_components(ComponentRegistry& r);

void register_all_components() {
  static bool done = false;
  if (done) return;
  // Set before the adds, not after: a nested call returns at once, and if a registration throws,
  // later calls skip the rest instead of repeating the earlier adds.
  done = true;
  auto& r = ComponentRegistry::instance();
  register_platform_components(r);
  register_core_components(r);
  register_level_components(r);
  register_projectile_components(r);
  register_unit_components(r);
}

}  // namespace hr
