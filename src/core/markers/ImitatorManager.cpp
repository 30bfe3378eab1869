// The random-mode imitator.
#include "core/markers/ImitatorManager.h"

#include "platform/object.h"

void ImitatorManager::on_destroy() {
  hr::GameObject* 单位 = TagerObj.get();
  // A scene switch tears down the unit together with the imitator: waking it then would only
  // start a unit that is about to vanish.
  if (!单位 || 单位->is_destroy_pending()) return;
  单位->set_active(true);
}
