// Damage, armour-damage and status messages, and capped one-shot sounds.
#include "core/输出.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "core/单位集_快照.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/settings_store.h"
#include "platform/sound_object.h"

namespace {

// Messages are built in buffers reused by nesting depth, so that a bite landing every frame does
// not allocate. Depth matters: a receiver may send new messages (a guard forwarding the hit, a
// spike striking back) while the outer message is still being delivered to later components.
class 消息池 {
 public:
  explicit 消息池(size_t 长度) : m_长度(长度) {}

  hr::Value& 取() {
    if (m_深度 == m_缓冲.size()) m_缓冲.push_back(std::make_unique<hr::Value>(hr::Value::Array(m_长度)));
    return *m_缓冲[m_深度++];
  }
  void 还() { --m_深度; }

 private:
  size_t m_长度;
  size_t m_深度 = 0;
  std::vector<std::unique_ptr<hr::Value>> m_缓冲;  // stable addresses while the vector grows
};

// A pooled message, borrowed for one send. Its slots are written in place (槽); a same-type
// assignment keeps a string's capacity.
struct 借用 {
  消息池& 池;
  hr::Value& 消息;
  hr::Value::Array& 数组;  // the pool made every buffer an array of its length
  explicit 借用(消息池& p) : 池(p), 消息(p.取()), 数组(std::get<hr::Value::Array>(消息.storage())) {}
  ~借用() { 池.还(); }
  借用(const 借用&) = delete;
  借用& operator=(const 借用&) = delete;
  hr::Value::Storage& 槽(size_t i) { return 数组[i].storage(); }
};

消息池& 伤害池() {
  static 消息池 池(6);
  return 池;
}
消息池& 状态池() {
  static 消息池 池(2);
  return 池;
}

hr::ObjectHandle 句柄(hr::GameObject* o) { return o ? o->handle() : hr::ObjectHandle{}; }

// Clip of the sound on an object tagged "音效", whichever of the engine's sound components it has.
const std::string* 播放的音效(const hr::GameObject& o) {
  if (auto* s = o.get_component<hr::AudioSource>()) return &s->clip;
  if (auto* s = o.get_component<hr::SoundObject>()) return &s->clip.str();
  return nullptr;
}

const std::string* 音效片段(const hr::Component& c) {
  if (c.type().is_a(hr::AudioSource::static_type())) return &static_cast<const hr::AudioSource&>(c).clip;
  if (c.type().is_a(hr::SoundObject::static_type())) return &static_cast<const hr::SoundObject&>(c).clip.str();
  return nullptr;
}

}  // namespace

void 输出::输出_伤害(hr::GameObject* 攻击者, hr::GameObject* 被攻击者, float 伤害值, 伤害_攻击类型 攻击类型,
                     伤害_属性类型 属性类型, 伤害_弹药类型 弹药类型, bool 穿透防具) {
  if (!被攻击者) return;
  借用 b(伤害池());
  b.槽(0) = 伤害值;
  b.槽(1) = static_cast<int>(攻击类型);
  b.槽(2) = static_cast<int>(属性类型);
  b.槽(3) = static_cast<int>(弹药类型);
  b.槽(4) = 穿透防具;
  b.槽(5) = 句柄(攻击者);
  static const hr::NameId 方法 = hr::intern("事件响应_伤害");
  hr::engine().send_message(*被攻击者, 方法, b.消息);
}

void 输出::输出_防具伤害(hr::GameObject* 攻击者, hr::GameObject* 被攻击者, float 伤害值, 伤害_攻击类型 攻击类型,
                         伤害_属性类型 属性类型, 伤害_弹药类型 弹药类型) {
  if (!被攻击者) return;
  借用 b(伤害池());
  b.槽(0) = 伤害值;
  b.槽(1) = static_cast<int>(攻击类型);
  b.槽(2) = static_cast<int>(属性类型);
  b.槽(3) = static_cast<int>(弹药类型);
  b.槽(4) = 句柄(攻击者);
  b.槽(5) = std::monostate{};
  static const hr::NameId 方法 = hr::intern("事件响应_防具伤害");
  hr::engine().send_message(*被攻击者, 方法, b.消息);
}

void 输出::输出_状态(hr::GameObject* 目标, std::string_view 状态, float 时间) {
  if (!目标) return;
  借用 b(状态池());
  auto& 名称槽 = b.槽(0);
  if (auto* s = std::get_if<std::string>(&名称槽))
    s->assign(状态);
  else
    名称槽 = std::string(状态);
  b.槽(1) = 时间;
  static const hr::NameId 方法 = hr::intern("事件响应_状态");
  hr::engine().send_message(*目标, 方法, b.消息);
}

bool 范围伤害::判断_目标(const Data_单位主属性& u) const {
  if (u.生命值_当前值 <= 0 || u.特性_无法被单位检测) return false;
  if ((碰撞类型 & 碰撞位(u.判断_碰撞类型)) == 0) return false;
  if (目标 == 范围_目标::敌方 && u.判断_阵营 == 阵营) return false;
  if (目标 == 范围_目标::己方 && u.判断_阵营 != 阵营) return false;
  return 范围.包含(u);
}

int 输出::输出_范围伤害(hr::GameObject* 攻击者, const 范围伤害& 爆炸, const 范围伤害_钩子& 钩子) {
  auto* gm = Mannger_游戏管理器::GetMannger;
  if (!gm) return 0;
  // A hit may set off another blast (a victim's own death blast) before this one has walked its list.
  单位集_快照 快照;
  auto& 目标 = 快照.集;
  gm->单位集_收集(爆炸.范围, 目标);

  int 命中 = 0;
  for (const auto& ref : 目标) {
    Data_单位主属性* u = ref.get();
    if (!u || !爆炸.判断_目标(*u) || (钩子.判断 && !钩子.判断(*u))) continue;
    单次伤害 本次{爆炸.伤害值, 爆炸.穿透防具};
    if (钩子.修正) 钩子.修正(*u, 本次);
    const hr::ObjectHandle h = u->game_object().handle();
    // Each message may run arbitrary receivers; the victim is looked up again after each.
    if (爆炸.防具伤害)
      输出_防具伤害(攻击者, h.get(), 本次.伤害值, 爆炸.攻击类型, 爆炸.属性类型, 伤害_弹药类型::范围伤害);
    输出_伤害(攻击者, h.get(), 本次.伤害值, 爆炸.攻击类型, 爆炸.属性类型, 伤害_弹药类型::范围伤害, 本次.穿透防具);
    if (爆炸.受伤时间 > 0) 输出_状态(h.get(), "受伤", 爆炸.受伤时间);
    ++命中;
    if (钩子.命中后)
      if (Data_单位主属性* v = ref.get()) 钩子.命中后(*v);
  }
  return 命中;
}

void 输出::输出_音效(std::string_view 名称) {
  if (名称.empty()) return;
  hr::Engine& e = hr::engine();
  // A sound may be named by its clip ("zombie/bite1.wav") or by a sound template carrying one.
  std::string_view 声音 = 名称;
  if (e.assets().has_template(名称)) {
    hr::GameObject* 模板 = nullptr;
    try {
      模板 = e.resolve(e.assets().prototype(名称));
    } catch (const hr::AssetError& err) {
      hr::log_warning(err.what());  // a broken sound template stays silent
      return;
    }
    const std::string* c = 模板 ? 播放的音效(*模板) : nullptr;
    if (!c) return;
    声音 = *c;
  }
  hr::AudioDevice& audio = e.audio();
  const hr::ClipId clip = audio.load(声音);
  if (!clip) return;  // a missing clip plays nothing

  // Count the copies of this clip that are playing: active objects tagged "音效" whose sound is
  // this clip; objects already on their way out have finished. Only the components loaded with
  // this clip are looked at. A request over the cap is dropped before anything is heard.
  int 同音 = 0;
  if (const auto* 同名 = e.sounds().find(声音))
    for (const hr::ComponentRefBase& r : *同名) {
      const hr::Component* 组件 = r.get_base();
      if (!组件) continue;
      const hr::GameObject& o = 组件->game_object();
      if (o.is_destroy_pending() || o.tag() != "音效" || !o.active_in_hierarchy()) continue;
      // An object counts once, by the sound it plays (its source before its one-shot).
      const std::string* c = 播放的音效(o);
      const bool 本组件 = c && (c == 音效片段(*组件));
      if (本组件 && *c == 声音 && ++同音 >= 音效_同音上限) return;
    }

  // The sound object destroys itself after the clip, on engine time: the game speed neither
  // shortens nor stretches a sound.
  hr::spawn_sound_object(声音, e.settings().get_float("音效量", 1.f));
}

void 输出::输出_随机音效(const std::vector<std::string>& 列表) {
  if (列表.empty()) return;
  输出_音效(列表[static_cast<size_t>(hr::engine().random().range_int(0, static_cast<int>(列表.size())))]);
}
