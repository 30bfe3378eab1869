// The sun mushroom.
#include "units/plants/support/AI_阳光菇ai.h"

#include <algorithm>

// Pays out sun by growth stage; the clamp keeps a stage outside 0 to 2 within the three-entry
// value table.
void AI_阳光菇ai::reflect(hr::TypeBuilder<AI_阳光菇ai>& b) { 反射_成长(b); }

void AI_阳光菇ai::生产_阳光() {
  const Data_单位主属性& d = *数据();
  static constexpr int 价值[] = {15, 25, 50};
  const int v = 价值[std::clamp(成长层数, 0, 2)];
  放出阳光(d, 物体_子弹, {0, 0.4f * d.属性修正_尺寸}, v, 0.75f * d.属性修正_尺寸);
}
