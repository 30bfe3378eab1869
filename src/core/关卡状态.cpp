// The level state the battle core reads: who is current, and the shared one-clip player.
#include "core/关卡状态.h"

#include "core/输出.h"
#include "platform/engine.h"

关卡状态::~关卡状态() {
  if (当前 == this) 当前 = nullptr;
}

void 关卡状态::on_load() { 当前 = this; }

void 关卡状态::on_destroy() {
  if (当前 == this) 当前 = nullptr;
}

void 关卡状态::播放音效(const std::vector<std::string>& clips) {
  if (clips.empty()) return;
  const int i = hr::engine().random().range_int(0, static_cast<int>(clips.size()));
  输出::输出_音效(clips[static_cast<size_t>(i)]);
}
