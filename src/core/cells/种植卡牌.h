// What a grid cell reads and writes of the card it places: camp, price, unit template, frame
// colour, planting flags, cooldown and selection. The level's card (Data_卡槽) derives from it,
// so the cell needs no header of the level layer.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"

class Data_单位主属性;

class 种植卡牌 : public hr::Component {
  HR_COMPONENT(种植卡牌, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<种植卡牌>& b) {
    HR_FIELD(b, 选中);
    HR_FIELD(b, 紫卡);
    HR_FIELD(b, 绿卡);
    HR_FIELD(b, 阵营);
    HR_FIELD(b, 资源_价格);
    HR_FIELD(b, 资源_单位);
    HR_FIELD(b, 冷却_上限值);
    HR_FIELD(b, 冷却_当前值);
    HR_FIELD(b, 种植_地面单位);
    HR_FIELD(b, 种植_水中单位);
    HR_FIELD(b, 种植_空中单位);
    HR_FIELD(b, 种植_所有);
    HR_FIELD(b, 种植_普通);
    HR_FIELD(b, 种植_外壳);
    HR_FIELD(b, 种植_底座);
    HR_FIELD(b, 种植_咖啡豆);
    HR_FIELD(b, 种植_宇宙豆);
    HR_FIELD(b, 种植_墓碑放置);
    HR_FIELD(b, 模式_植物随机模式);
  }

  bool 选中 = false;  // selected for planting (pool card chosen, info card toggled)
  bool 紫卡 = false, 绿卡 = false;  // frame colour: purple upgrades, green basic cards
  int 阵营 = 1;
  int 资源_价格 = 0;           // current price
  hr::ObjectHandle 资源_单位;  // unit template placed; "bt_铲子" makes the card the shovel
  float 冷却_上限值 = 0;
  float 冷却_当前值 = 0;
  bool 种植_地面单位 = false, 种植_水中单位 = false, 种植_空中单位 = false, 种植_所有 = false,
       种植_普通 = false, 种植_外壳 = false, 种植_底座 = false, 种植_咖啡豆 = false,
       种植_宇宙豆 = false, 种植_墓碑放置 = false;
  bool 模式_植物随机模式 = false;  // random card: each tap draws its unit

  // The unit record of 资源_单位's prototype, if it has one.
  Data_单位主属性* 单位数据() const;
};
