// The snake grass's heads.
#include "units/plants/close/AI_蛇草ai.h"

#include <string>

#include "platform/render_components.h"

// Sets all three head slots from the stored count, so calling it again changes nothing.
void AI_蛇草ai::头改变() {
  Data_单位主属性* d = 数据();
  hr::Armature* arm = 骨架();
  if (!d || !arm) return;
  // With a count of 2, slots 1 and 2 get picture 0 and slot 3 gets -1, which hides it.
  for (int 头 = 1; 头 <= 3; ++头) arm->set_display_index("头" + std::to_string(头), 头 <= d->状态_蛇草头 ? 0 : -1);
}

void AI_蛇草ai::种植叠加(hr::GameObject& 单位) {
  if (auto* 蛇草 = 单位.get_component<AI_蛇草ai>()) 蛇草->头改变();
}
