// An object that lives only as long as its owner.
#include "core/markers/AI_空格ai.h"

#include "platform/engine.h"

void AI_空格ai::update() {
  if (!主人.get()) hr::engine().destroy(&game_object());
}
