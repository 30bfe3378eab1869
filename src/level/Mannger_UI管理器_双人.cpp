// The UI manager's two-player mode: ready flags, the start, flag scores and the income of both camps.
#include <string>

#include "core/Data_单位主属性.h"
#include "core/Mannger_游戏管理器.h"
#include "level/Mannger_UI管理器.h"
#include "level/cards/Data_卡槽.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace {

constexpr const char* 准备文字 = "准 备";
constexpr const char* 取消文字 = "取 消 准 备";

hr::Text* 文字(hr::ObjectHandle h) {
  hr::GameObject* o = h.get();
  return o ? o->get_component<hr::Text>() : nullptr;
}

void 显示(hr::ObjectHandle h, bool on) {
  if (hr::GameObject* o = h.get()) o->set_active(on);
}

void 切换(hr::ObjectHandle h) {
  if (hr::GameObject* o = h.get()) o->set_active(!o->active_self());
}

float 游戏速度() {
  auto* gm = Mannger_游戏管理器::GetMannger;
  return gm ? gm->游戏属性_游戏速度 : 0.0f;
}

// Every frame holds a unit template: a camp may declare itself ready only with a full loadout.
bool 卡组已满(const std::vector<hr::ObjectHandle>& frames) {
  for (hr::ObjectHandle h : frames) {
    const hr::GameObject* o = h.get();
    const Data_卡槽* card = o ? o->get_component<Data_卡槽>() : nullptr;
    if (!card || !card->资源_单位.get()) return false;
  }
  return true;
}

bool 是技能(const std::string& 标签) { return 标签 == "Z科技保险公司" || 标签 == "准备充分" || 标签 == "大锅"; }

}  // namespace

void Mannger_UI管理器::阵营1开始准备(hr::ObjectHandle 标签) {
  const hr::Text* t = 文字(标签);
  const bool 准备 = t && t->text == 准备文字;
  m_准备被拒 = 准备 && !卡组已满(UI_卡牌框集);
  阵营1已准备 = 准备 && !m_准备被拒;
}

void Mannger_UI管理器::阵营2开始准备(hr::ObjectHandle 标签) {
  const hr::Text* t = 文字(标签);
  const bool 准备 = t && t->text == 准备文字;
  m_准备被拒 = 准备 && !卡组已满(UI_卡牌框集2);
  阵营2已准备 = 准备 && !m_准备被拒;
}

void Mannger_UI管理器::PVP准备(hr::ObjectHandle 标签) {
  hr::Text* t = 文字(标签);
  if (!t) return;
  if (m_准备被拒) {
    // A short loadout is not ready: the label stays and the player hears why nothing happened.
    m_准备被拒 = false;
    播放音效(音效_错误);
    return;
  }
  if (t->text == 准备文字) {
    if (已准备) {
      PVP开始();
    } else {
      t->text = 取消文字;
      已准备 = true;
    }
  } else {
    t->text = 准备文字;
    已准备 = false;
  }
}

void Mannger_UI管理器::隐藏阵营1() {
  切换(UI_卡牌框);
  切换(UI_总选卡框);
}

void Mannger_UI管理器::隐藏阵营2() {
  切换(UI_卡牌框2);
  切换(UI_总选卡框2);
}

void Mannger_UI管理器::PVP开始() {
  阵营1已准备 = 阵营2已准备 = false;
  for (hr::ObjectHandle h : {UI_总选卡框, UI_总选卡框2, 按钮_隐藏阵营1, 按钮_隐藏阵营2}) 显示(h, false);
  for (hr::ObjectHandle h : {UI_PVP卡槽选择框1, UI_PVP卡槽选择框2, 分数框, 阵营2分数框, UI_卡牌框, UI_卡牌框2})
    显示(h, true);
  if (auto* gm = Mannger_游戏管理器::GetMannger) gm->游戏属性_游戏速度 = 1;
  开始战斗 = true;
  for (int 阵营 : {1, 2}) {
    const hr::GameObject* bar = (阵营 == 1 ? UI_卡牌框 : UI_卡牌框2).get();
    if (!bar) continue;
    for (const hr::ObjectHandle& h : bar->children()) {
      const hr::GameObject* o = h.get();
      auto* card = o ? o->get_component<Data_卡槽>() : nullptr;
      if (!card) continue;
      card->模式_被选卡框 = false;
      card->模式_战斗框 = true;
      card->资源_初始价格 = card->资源_价格;
      const Data_单位主属性* u = card->单位数据();
      if (!u || !是技能(u->标签)) continue;
      if (u->标签 == "Z科技保险公司") (阵营 == 1 ? 阵营1Z科技保险公司 : 阵营2Z科技保险公司) = true;
      else if (u->标签 == "准备充分") (阵营 == 1 ? 阵营1准备充分 : 阵营2准备充分) = true;
      else (阵营 == 1 ? 阵营1大锅 : 阵营2大锅) = true;
      // A perk works for the whole battle; its card has nothing to plant.
      card->无法使用 = true;
    }
  }
}

void Mannger_UI管理器::PVP分数() {
  if (游戏结束 || 游戏速度() <= 0) return;
  // Icons per camp: standing ones, lost ones, the count of lost flags and who wins at three.
  struct 阵营图标 {
    hr::ObjectHandle 站立[3], 失去[3];
    int 失去数;
    void (Mannger_UI管理器::*胜利)();
  };
  const 阵营图标 camps[2] = {
      {{分数1, 分数2, 分数3}, {失去分数1, 失去分数2, 失去分数3}, 分数, &Mannger_UI管理器::PVP僵尸胜利},
      {{阵营2分数1, 阵营2分数2, 阵营2分数3}, {阵营2失去分数1, 阵营2失去分数2, 阵营2失去分数3}, 阵营2分数,
       &Mannger_UI管理器::PVP植物胜利}};
  for (const 阵营图标& c : camps) {
    if (!c.站立[0].get()) continue;
    for (int k = 0; k < 3; ++k) {
      const bool lost = c.失去数 > k;
      显示(c.站立[k], !lost);
      显示(c.失去[k], lost);
    }
    if (c.失去数 >= 3) {
      (this->*c.胜利)();
      return;  // one result: the game is over
    }
  }
}

void Mannger_UI管理器::PVP收入() {
  // Nothing is earned while the game stands (choosing, paused, over).
  if (游戏速度() <= 0) return;
  const float step = hr::engine().delta_time() * 游戏速度();
  // An interval of 0 is one the scene never set: no income, rather than 25 every frame.
  auto 收入 = [&](float& timer, float interval, int& currency) {
    if (interval <= 0) return;
    if (timer < interval) {
      timer += step;
    } else {
      timer = 0;
      currency += 25;
    }
  };
  收入(PVP植物收入, PVP植物收入_上限, 资源_阳光);
  收入(PVP僵尸收入, PVP僵尸收入_上限, 资源_阳光2);
}
