// The sandbox: its panel sets the camp, facing and values of the next unit placed, pauses and
// resumes the game, switches day and night, and reloads the field.
#include <charconv>
#include <string_view>

#include "core/Mannger_游戏管理器.h"
#include "level/Mannger_UI管理器.h"
#include "platform/ads.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

// A decimal number, or nothing while the text is not one yet ("-" on the way to "-5").
bool 读数(const std::string& text, float& out) {
  float v = 0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, v);
  if (r.ec != std::errc() || r.ptr != end) return false;
  out = v;
  return true;
}

}  // namespace

void Mannger_UI管理器::沙盒面板() {
  if (!沙盒模式) return;
  if (const hr::Dropdown* d = 沙盒数据栏_阵营.get()) 沙盒数据_阵营 = d->value == 0 ? 1 : 2;
  if (const hr::Dropdown* d = 沙盒数据栏_方向.get()) 沙盒数据_方向 = d->value == 0 ? 1.0f : -1.0f;
  const struct {
    const hr::Ref<hr::InputField>& field;
    float& value;
    float scale;  // percentages are typed in hundredths
  } numbers[] = {{沙盒数据栏_生命值, 沙盒数据_生命值, 1},     {沙盒数据栏_临界值, 沙盒数据_临界值, 1},
                 {沙盒数据栏_防具值, 沙盒数据_防具值, 1},     {沙盒数据栏_攻击力, 沙盒数据_攻击力, 1},
                 {沙盒数据栏_移动速度, 沙盒数据_移动速度, 1}, {沙盒数据栏_移动动画, 沙盒数据_移动动画, 100},
                 {沙盒数据栏_攻击动画, 沙盒数据_攻击动画, 100}, {沙盒数据栏_攻击范围, 沙盒数据_攻击范围, 1},
                 {沙盒数据栏_尺寸, 沙盒数据_尺寸, 100}};
  for (const auto& n : numbers) {
    const hr::InputField* f = n.field.get();
    float v = 0;
    if (f && !f->text.empty() && 读数(f->text, v)) n.value = v / n.scale;
  }
  const struct {
    const hr::Ref<hr::Toggle>& toggle;
    bool& value;
  } flags[] = {{沙盒数据栏_无法移动, 沙盒数据_无法移动},
               {沙盒数据栏_无法攻击, 沙盒数据_无法攻击},
               {沙盒数据栏_植物叠加, 沙盒数据_植物叠加},
               {沙盒数据栏_无敌, 沙盒数据_无敌}};
  for (const auto& t : flags)
    if (const hr::Toggle* g = t.toggle.get()) t.value = g->is_on;
  auto* gm = Mannger_游戏管理器::GetMannger;
  if (const hr::Toggle* g = 沙盒数据栏_白天.get(); g && gm) gm->游戏属性_白天 = g->is_on;
  if (hr::Image* img = 沙盒数据栏_暂停.get()) {
    const bool running = gm && gm->游戏属性_游戏速度 > 0;
    img->color = running ? hr::Color{1, 1, 1, 1} : hr::Color{0.75f, 0.75f, 0.75f, 1};
  }
}

void Mannger_UI管理器::沙盒按钮_暂停() {
  auto* gm = Mannger_游戏管理器::GetMannger;
  // A lost or won sandbox stays over: the pause button does not start it again.
  if (!gm || 游戏结束) return;
  gm->游戏属性_游戏速度 = gm->游戏属性_游戏速度 == 0 ? 1.0f : 0.0f;
}

void Mannger_UI管理器::沙盒按钮_初始化() {
  auto& e = hr::engine();
  e.ads().request(hr::AdKind::Native, "沙盒按钮_初始化");
  e.request_scene(e.scene_name());
}
