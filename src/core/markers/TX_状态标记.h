// Status markers: small animations that ride on a unit while one of its statuses lasts.
#pragma once

#include <string>

#include "core/Data_单位主属性.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/render_components.h"

// Every marker kind works the same way and differs only in the status timer it watches (and the
// frost block in its draw order), so each kind is this class with its field chosen.
// The creator sets Data_主属性 and 高度 right after instantiating, and makes a marker only while
// that timer is at or below 0, so one unit carries one marker per status.
class TX_状态标记 : public hr::Component {
  HR_COMPONENT(TX_状态标记, hr::Component)
 public:
  using 状态字段 = float Data_单位主属性::*;

  static void reflect(hr::TypeBuilder<TX_状态标记>& b) {
    HR_FIELD(b, Data_Arm);
    HR_FIELD(b, Data_主属性);
    HR_FIELD(b, 动画);
    HR_FIELD(b, 高度);
    HR_METHOD(b, 响应_事件响应);
  }

  TX_状态标记() = default;

  hr::Ref<hr::Armature> Data_Arm;
  hr::Ref<Data_单位主属性> Data_主属性;
  std::string 动画;
  float 高度 = 0;

  // Plays 动画, listens to its frame events, then takes its place at once.
  void on_create() override;
  // Draw order, then: gone unit or run-out status removes the marker; otherwise it follows.
  void update() override;
  // "DEATH" from the animation removes the marker.
  void 响应_事件响应(const std::string& 事件);

  // For creators: puts the marker template `模板` on `单位`, with `高度`, unless the status that
  // marker watches is already running (the unit then has its marker). Call it before sending the
  // status. Returns the new marker, or nullptr when none was made.
  static TX_状态标记* 添加标记(hr::ObjectHandle 模板, Data_单位主属性* 单位, float 高度 = 0);

 protected:
  TX_状态标记(状态字段 状态, int 层偏移) : m_状态(状态), m_层偏移(层偏移) {}

 private:
  状态字段 m_状态 = nullptr;  // none: the marker watches nothing and goes at once
  int m_层偏移 = 1000;
};

#define HEDGEROW_STATUS_MARKER(类, 状态, 层偏移)                          \
  class 类 final : public TX_状态标记 {                                    \
    HR_COMPONENT(类, TX_状态标记)                                          \
   public:                                                                 \
    类() : TX_状态标记(&Data_单位主属性::状态, 层偏移) {}                 \
  };

HEDGEROW_STATUS_MARKER(TX_Z护盾Buff, 状态_Z护盾, 1000)
HEDGEROW_STATUS_MARKER(TX_伤残Buff, 状态_伤残, 1000)
// Watches the stack's timer, not the stack itself.
HEDGEROW_STATUS_MARKER(TX_公主向日葵Buff, 状态_公主向日葵状态时间, 1000)
// The ice block sits in the unit's own draw band rather than on top of everything.
HEDGEROW_STATUS_MARKER(TX_冻结Buff, 状态_冻结, 10)
HEDGEROW_STATUS_MARKER(TX_国王菇Buff, 状态_国王菇BUFF, 1000)
HEDGEROW_STATUS_MARKER(TX_天使棉Buff, 状态_天使棉BUFF, 1000)
HEDGEROW_STATUS_MARKER(TX_小弟芽Buff, 状态_小弟芽BUFF, 1000)
HEDGEROW_STATUS_MARKER(TX_幽灵辣椒攻击Buff, 状态_幽灵辣椒攻击, 1000)
HEDGEROW_STATUS_MARKER(TX_恶魔坚果墙诅咒Buff, 状态_恶魔坚果墙诅咒, 1000)
HEDGEROW_STATUS_MARKER(TX_毒樟木Buff, 状态_毒樟木毒素, 1000)
HEDGEROW_STATUS_MARKER(TX_毒爆菇Buff, 状态_毒爆菇BUFF, 1000)
HEDGEROW_STATUS_MARKER(TX_毒蝎草Buff, 状态_毒蝎草毒素, 1000)
HEDGEROW_STATUS_MARKER(TX_油糊地衣油糊Buff, 状态_油糊地衣油糊, 1000)
HEDGEROW_STATUS_MARKER(TX_法老王Buff, 状态_法老王BUFF, 1000)
HEDGEROW_STATUS_MARKER(TX_狙击豌豆瞄准标志, 状态_狙击豌豆瞄准标志, 1000)
HEDGEROW_STATUS_MARKER(TX_美人樱Buff, 状态_美人樱BUFF, 1000)
HEDGEROW_STATUS_MARKER(TX_美须藤Buff, 状态_美须藤守护, 1000)
HEDGEROW_STATUS_MARKER(TX_荆棘剑龙Buff, 状态_荆棘剑龙BUFF, 1000)
HEDGEROW_STATUS_MARKER(TX_蝴蝶兰Buff, 状态_蝴蝶兰加速, 1000)
HEDGEROW_STATUS_MARKER(TX_钢地刺Buff, 状态_钢地刺BUFF, 1000)
HEDGEROW_STATUS_MARKER(TX_魔法柠檬Buff, 状态_魔法柠檬BUFF, 1000)
HEDGEROW_STATUS_MARKER(TX_黑暗骑士守护Buff, 状态_黑暗骑士守护, 1000)

#undef HEDGEROW_STATUS_MARKER

// A one-shot effect: plays its animation where it was put and goes on the animation's "DEATH".
class TX_动画特效 : public hr::Component {
  HR_COMPONENT(TX_动画特效, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<TX_动画特效>& b) {
    HR_FIELD(b, Data_Arm);
    HR_FIELD(b, 动画);
    HR_METHOD(b, 响应_事件响应);
  }

  hr::Ref<hr::Armature> Data_Arm;
  std::string 动画;

  void on_create() override;
  void update() override;
  void 响应_事件响应(const std::string& 事件);
};
