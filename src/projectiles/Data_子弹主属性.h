// The numbers a launcher hands a projectile when it fires; the projectile's behaviour reads them.
//
// Launcher order, all in the call that instantiates the projectile (its creation step relies
// on it): instantiate the template, find this block, fill what the projectile's family reads
// (hits left and hits granted set to the same number), set the object's local scale (as a rule
// 属性修正_尺寸 × facing, 属性修正_尺寸), then set 碰撞_碰撞箱上位置 to the object's world x.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace hr {
class Armature;
class BoxCollider;
}  // namespace hr
class Data_单位主属性;

class Data_子弹主属性 : public hr::Component {
  HR_COMPONENT(Data_子弹主属性, hr::Component)

 public:
  static void reflect(hr::TypeBuilder<Data_子弹主属性>& b);

  hr::Ref<hr::Armature> Data_Arm;     // the animated visual (template link)
  hr::Ref<hr::BoxCollider> Data_Col;  // the object's own box; fetched at creation
  hr::Name 图标;                      // art name of the template's icon; interned, as every shot copies it
  float 碰撞_碰撞箱上位置 = 0;        // world x at the previous physics step; the box reaches back to it
  float 碰撞_碰撞箱厚度 = 0;          // the box's authored width, in its local units
  float 生命周期 = -1;                // game seconds left; 0 or less: no lifetime
  float 生命值_上限值 = 0;            // hits granted at launch
  float 生命值_当前值 = 0;            // hits left; 0 or less: spent, for good
  hr::Vec2 移动_方向{0, 0};
  float 移动_移动速度 = 0;            // world units per game second along 移动_方向
  float 移动_高度速度 = 0;            // rate of change of 判断_高度 (lobbed shots, boss shells)
  float 攻击_伤害值 = 0;              // damage of one hit
  hr::Ref<Data_单位主属性> 判断_当前目标;  // a lobbed shot's target; may be empty
  float 判断_当前方向 = 0;            // launcher's facing sign
  float 判断_高度 = 0;                // height of the visual above the ground line
  float 判断_速度倍率 = 0;            // time factor of a lobbed flight
  int 判断_阵营 = 0;                  // launcher's camp; hits go to the other camp
  int 判断_行 = 0;                    // launcher's row; 0: none
  bool 特性_双倍抗性 = false;         // victims' resistance factors apply twice to its hits

  void on_create() override;
  void update() override;
};
