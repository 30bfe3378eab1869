// The battle's meeting point: every unit, the six row lists, scan timing, game speed and map lines.
#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/单位集_范围.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/object.h"

class Data_单位主属性;

// One entry of a unit list: the unit's reference, with its component and camp kept beside it, so
// a row scan tells a destroyed or friendly entry by a generation test and a compare, without
// resolving the component.
class 单位集条目 : public hr::Ref<Data_单位主属性> {
 public:
  单位集条目() = default;
  单位集条目(const Data_单位主属性* 单位);
  单位集条目(const hr::Ref<Data_单位主属性>& ref);

  // The unit while its object lives, else nullptr: what Ref::get gives, without the lookup.
  Data_单位主属性* get() const { return m_object.get() ? m_单位 : nullptr; }
  Data_单位主属性* operator->() const { return get(); }
  Data_单位主属性& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  int 阵营 = 0;  // the unit's camp; the unit reports a change (Mannger_游戏管理器::单位集_更新阵营)

 private:
  Data_单位主属性* m_单位 = nullptr;
};

class Mannger_游戏管理器 : public hr::Component {
  HR_COMPONENT(Mannger_游戏管理器, hr::Component)
 public:
  using 单位集 = std::vector<单位集条目>;
  // 单位集_扫描 with this camp skips no entry for its camp.
  static constexpr int 不略过阵营 = std::numeric_limits<int>::min();

  static void reflect(hr::TypeBuilder<Mannger_游戏管理器>& b) {
    HR_FIELD(b, 检测_时间上限);
    HR_FIELD(b, 检测_时间间隔);
    HR_FIELD(b, 检测_时间点);
    HR_FIELD(b, 间隔);
    HR_FIELD(b, 游戏属性_游戏速度);
    HR_FIELD(b, 游戏属性_白天);
    HR_FIELD(b, 游戏规则_植物不生产阳光);
    HR_FIELD(b, 地图左底线);
    HR_FIELD(b, 地图右底线);
    HR_FIELD(b, 地图左边界);
    HR_FIELD(b, 地图右边界);
    HR_FIELD(b, 最大行数);
    HR_FIELD(b, 特效_水花);
    HR_FIELD(b, 音效_水花);
  }

  Mannger_游戏管理器() = default;
  // A copy of the scene's prototype: its lists are empty there, since prototypes never run.
  Mannger_游戏管理器(const Mannger_游戏管理器&) = default;
  ~Mannger_游戏管理器() override;

  // The scene's manager, set by its load step. Never dangles: a destroyed manager clears it,
  // so readers outside a battle scene see nullptr.
  inline static Mannger_游戏管理器* GetMannger = nullptr;
  // The scene's game speed; 1 where there is no game manager (menus, bare tests).
  static float 当前游戏速度() { return GetMannger ? GetMannger->游戏属性_游戏速度 : 1.f; }

  单位集 Obj总单位集;  // every unit that ran its creation step; the destroyed pruned at the next sweep
  单位集 Obj单位集1, Obj单位集2, Obj单位集3, Obj单位集4, Obj单位集5, Obj单位集6;

  float 检测_时间上限 = 1;
  float 检测_时间间隔 = 0.1f;
  float 检测_时间点 = 0;
  float 间隔 = 1;
  float 游戏属性_游戏速度 = 1;
  bool 游戏属性_白天 = true;
  bool 游戏规则_植物不生产阳光 = false;
  float 地图左底线 = 0, 地图右底线 = 0;
  float 地图左边界 = 0, 地图右边界 = 0;
  int 最大行数 = 5;
  hr::ObjectHandle 特效_水花;
  std::vector<std::string> 音效_水花;

  // Row 1..6: that row's list; any other number: nullptr (callers treat it as an empty row).
  单位集* 单位集_获取(int 行);
  // Puts the unit on layer 12 whatever the row, then appends it to row 1..6 (no duplicate test).
  void 单位集_添加(int 行, Data_单位主属性* 单位);
  // Removes the first occurrence from row 1..6; layer and row of the unit stay as they are.
  void 单位集_删除(int 行, const Data_单位主属性* 单位);
  bool 判断_目标判断_魔法书叶(const Data_单位主属性* 单位) const;

  // The row scans' walk: the live entries of row 行 whose camp is not 略过阵营, in list order
  // (the order units joined the row, which the target choices rely on), each handed to
  // f(Data_单位主属性&) until f returns true. Units that join the row during the walk are seen.
  // It walks the row's live copy, which holds the same entries in the same order less the
  // destroyed ones (those stay in the row list itself until the manager's next sweep).
  template <class F>
  void 单位集_扫描(int 行, int 略过阵营, F&& f) {
    单位集* live = 在场单位集(行);
    if (!live) return;
    const size_t k = static_cast<size_t>(行 - 1);
    for (size_t i = 0; i < live->size(); ++i) {
      const 单位集条目& e = (*live)[i];
      if (e.阵营 == 略过阵营) {
        // A pile of one camp is passed in one jump, not entry by entry.
        i = 段尾(k)[i] - 1;
        continue;
      }
      Data_单位主属性* u = e.get();
      if (!u) {
        m_在场待清理 = true;  // dropped from the copy at the manager's next step, never mid-walk
        continue;
      }
      if (f(*u)) return;
    }
  }
  // A listed unit whose camp changed brings its entries up to date (Data_单位主属性 does it in
  // its step), so the scans keep skipping by the camp it has now.
  void 单位集_更新阵营(const Data_单位主属性& 单位);

  // Fills 结果 (cleared first; a caller keeps it to reuse its capacity) with the live units of
  // the range, in row order and list order within a row. It is a snapshot: hits dealt while
  // walking it may change the rows, never the walk.
  void 单位集_收集(const 单位集_范围& 范围, 单位集& 结果);
  // The same over rows 1 to 6, in order, whatever the distance.
  void 单位集_收集全部(单位集& 结果);

  // What a behaviour's creation step does with the scan timing: starts its repeating scan with
  // the current first delay, then advances the delay by one frame and wraps it.
  void 检测_启动(hr::Component& 行为, std::string_view 方法 = "行动_目标集判断");
  // Only the advance: for a behaviour that has no scan of its own but still spreads the others'.
  void 检测_推进();

  // A random clip of 音效_水花 and the splash effect at `at` with scale (s, s); used by the
  // drowning rule, the sinking mower and debris falling into water.
  void 水花(hr::Vec3 at, float 尺寸);

  void on_load() override;
  void update() override;
  void on_destroy() override;

 private:
  std::array<单位集*, 6> rows();
  // The live copy of row 行 (1..6), rebuilt from the row list if that was changed behind
  // 单位集_添加 and 单位集_删除; nullptr for other numbers.
  单位集* 在场单位集(int 行);
  单位集 m_scratch;  // the joined rows of an aura pass, reused
  // Per row: the live entries in list order, and the row-list length they were taken at.
  std::array<单位集, 6> m_在场;
  std::array<size_t, 6> m_在场长度{};
  // Per live copy: for each entry, the index just past the run of entries of its camp that it
  // begins or sits in. Anything that changes a copy (entries or camps) drops it.
  std::array<std::vector<uint32_t>, 6> m_段尾;
  std::array<bool, 6> m_段尾有效{};
  const std::vector<uint32_t>& 段尾(size_t k);
  void 段尾_失效(size_t k) { m_段尾有效[k] = false; }
  void 清理已销毁();
  bool m_在场待清理 = false;
  int m_在场清理计数 = 0;  // frames since the last sweep
};
