// The game manager: row lists, scan timing and the magic-book-leaf aura.
#include "core/Mannger_游戏管理器.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Data_单位主属性.h"
#include "core/输出.h"
#include "platform/engine.h"

单位集条目::单位集条目(const Data_单位主属性* 单位) : hr::Ref<Data_单位主属性>(单位) {
  if (单位 && !m_object.is_null()) {
    m_单位 = const_cast<Data_单位主属性*>(单位);
    阵营 = 单位->判断_阵营;
  }
}

单位集条目::单位集条目(const hr::Ref<Data_单位主属性>& ref) : hr::Ref<Data_单位主属性>(ref) {
  if (Data_单位主属性* u = ref.get()) {
    m_单位 = u;
    阵营 = u->判断_阵营;
  }
}

// A copy is a fresh manager (templates are copied, not the lists of a running battle).
Mannger_游戏管理器::~Mannger_游戏管理器() {
  if (GetMannger == this) GetMannger = nullptr;
}

void Mannger_游戏管理器::on_load() { GetMannger = this; }

void Mannger_游戏管理器::on_destroy() {
  if (GetMannger == this) GetMannger = nullptr;
}

std::array<Mannger_游戏管理器::单位集*, 6> Mannger_游戏管理器::rows() {
  return {&Obj单位集1, &Obj单位集2, &Obj单位集3, &Obj单位集4, &Obj单位集5, &Obj单位集6};
}

Mannger_游戏管理器::单位集* Mannger_游戏管理器::单位集_获取(int 行) {
  if (行 < 1 || 行 > 6) return nullptr;
  return rows()[行 - 1];
}

void Mannger_游戏管理器::单位集_添加(int 行, Data_单位主属性* 单位) {
  if (!单位) return;
  // Layer 12 no longer meets the row triggers, so crossing another row's trigger does not list it again.
  单位->game_object().set_layer(12);
  单位集* list = 单位集_获取(行);
  if (!list) return;
  单位集* live = 在场单位集(行);
  list->emplace_back(单位);
  live->push_back(list->back());
  m_在场长度[static_cast<size_t>(行 - 1)] = list->size();
  段尾_失效(static_cast<size_t>(行 - 1));
}

Mannger_游戏管理器::单位集* Mannger_游戏管理器::在场单位集(int 行) {
  单位集* list = 单位集_获取(行);
  if (!list) return nullptr;
  const size_t k = static_cast<size_t>(行 - 1);
  单位集& live = m_在场[k];
  if (m_在场长度[k] != list->size()) {
    段尾_失效(k);
    live.clear();
    for (const 单位集条目& e : *list)
      if (e.get()) live.push_back(e);
    m_在场长度[k] = list->size();
  }
  return &live;
}

void Mannger_游戏管理器::单位集_删除(int 行, const Data_单位主属性* 单位) {
  单位集* list = 单位集_获取(行);
  if (!list || !单位) return;
  单位集* live = 在场单位集(行);
  const hr::Ref<Data_单位主属性> ref(单位);
  auto it = std::find(list->begin(), list->end(), ref);
  if (it == list->end()) return;
  list->erase(it);
  // The unit lives, so its entries are all in the copy, in the same order: the first goes.
  if (auto lt = std::find(live->begin(), live->end(), ref); lt != live->end()) live->erase(lt);
  m_在场长度[static_cast<size_t>(行 - 1)] = list->size();
  段尾_失效(static_cast<size_t>(行 - 1));
}

const std::vector<uint32_t>& Mannger_游戏管理器::段尾(size_t k) {
  std::vector<uint32_t>& ends = m_段尾[k];
  if (m_段尾有效[k]) return ends;
  const 单位集& live = m_在场[k];
  const size_t n = live.size();
  ends.resize(n);
  for (size_t i = n; i-- > 0;)
    ends[i] = i + 1 < n && live[i + 1].阵营 == live[i].阵营 ? ends[i + 1] : static_cast<uint32_t>(i + 1);
  m_段尾有效[k] = true;
  return ends;
}

void Mannger_游戏管理器::单位集_更新阵营(const Data_单位主属性& 单位) {
  const hr::Ref<Data_单位主属性> ref(&单位);
  const auto 更新 = [&](单位集& list) {
    for (单位集条目& e : list)
      if (e == ref) e.阵营 = 单位.判断_阵营;
  };
  for (单位集* list : rows()) 更新(*list);
  for (单位集& live : m_在场) 更新(live);
  m_段尾有效.fill(false);
  更新(Obj总单位集);
}

bool 单位集_范围::包含(const Data_单位主属性& 单位) const {
  if (距离 == std::numeric_limits<float>::infinity()) return true;
  const hr::Vec3 p = 单位.game_object().position();
  const float d = 圆形 ? (p.xy() - 中心.xy()).length() : std::abs(p.x - 中心.x);
  return d - 单位.判断_厚度 <= 距离;
}

void Mannger_游戏管理器::单位集_收集(const 单位集_范围& 范围, 单位集& 结果) {
  结果.clear();
  const auto 收 = [&](int 行) {
    const 单位集* list = 单位集_获取(行);
    if (!list) return;
    for (const auto& ref : *list)
      if (const Data_单位主属性* u = ref.get(); u && 范围.包含(*u)) 结果.push_back(ref);
  };
  收(范围.行);
  for (int k = 1; k <= 范围.行距; ++k) 收(范围.行 + k);
  for (int k = 1; k <= 范围.行距; ++k) 收(范围.行 - k);
}

void Mannger_游戏管理器::单位集_收集全部(单位集& 结果) {
  结果.clear();
  for (const 单位集* list : rows())
    for (const auto& ref : *list)
      if (ref.get()) 结果.push_back(ref);
}

bool Mannger_游戏管理器::判断_目标判断_魔法书叶(const Data_单位主属性* 单位) const {
  return 单位 && 单位->生命值_当前值 > 0 && 单位->种族_魔法 && !单位->特性_无法被单位检测 &&
         !单位->特性_非实体单位;
}

void Mannger_游戏管理器::检测_启动(hr::Component& 行为, std::string_view 方法) {
  行为.invoke_repeating(方法, 检测_时间点, 检测_时间间隔);
  检测_推进();
}

void Mannger_游戏管理器::检测_推进() {
  检测_时间点 += hr::engine().delta_time();
  if (检测_时间点 > 检测_时间上限) 检测_时间点 = 0;
}

void Mannger_游戏管理器::水花(hr::Vec3 at, float 尺寸) {
  auto& e = hr::engine();
  输出::输出_随机音效(音效_水花);
  if (特效_水花) {
    if (hr::GameObject* fx = e.instantiate(特效_水花)) {
      fx->set_position(at);
      fx->set_local_scale({尺寸, 尺寸});
    }
  }
}

// The sweep after a death: the row lists and Obj总单位集 drop their destroyed entries, keeping
// the order of the rest, so over a long battle every list stays as long as the living it holds.
void Mannger_游戏管理器::清理已销毁() {
  const auto 已销毁 = [](const 单位集条目& e) { return !e.get(); };
  const auto 行 = rows();
  for (size_t k = 0; k < 行.size(); ++k) {
    // A live copy in step with its row was just swept: it holds the row's living entries and
    // stays valid. One out of step is rebuilt at its next use, as before.
    const bool 同步 = m_在场长度[k] == 行[k]->size();
    if (同步 && 行[k]->size() == m_在场[k].size()) continue;  // nothing destroyed in this row
    std::erase_if(*行[k], 已销毁);
    m_在场长度[k] = 同步 ? 行[k]->size() : SIZE_MAX;
  }
  std::erase_if(Obj总单位集, 已销毁);
}

// Magic-book-leaf aura: once a game second every magic unit gets one stack per leaf on the field.
void Mannger_游戏管理器::update() {
  // Destroyed units leave the scans' live copies here, between walks, keeping the order.
  // A walk that met one asks for it; own-camp entries are never looked at, so a slow sweep
  // takes theirs.
  if (m_在场待清理 || ++m_在场清理计数 >= 50) {
    m_在场待清理 = false;
    m_在场清理计数 = 0;
    for (单位集& live : m_在场) std::erase_if(live, [](const 单位集条目& e) { return !e.get(); });
    m_段尾有效.fill(false);
    清理已销毁();
  }
  if (间隔 > 0) 间隔 -= hr::engine().delta_time() * 游戏属性_游戏速度;
  if (间隔 > 0) return;
  间隔 = 1;

  单位集_收集全部(m_scratch);

  int count = 0;
  for (const auto& ref : m_scratch)
    if (const Data_单位主属性* u = ref.get(); u && u->标签 == "魔法书叶") ++count;

  for (const auto& ref : m_scratch) {
    Data_单位主属性* u = ref.get();
    if (!u || !判断_目标判断_魔法书叶(u)) continue;
    输出::输出_状态(&u->game_object(), "魔法书叶状态", 2);
    // The message may have destroyed nothing, but re-resolve: receivers run arbitrary code.
    if ((u = ref.get())) u->状态_魔法书叶状态 = static_cast<float>(count);
  }
}
