// The test lawn with a UI manager, cells made from the real cell template, cards and small unit
// templates of any kind, for the cell tests.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "core/Data_单位主属性.h"
#include "core/cells/Data_地图格子.h"
#include "level/Mannger_UI管理器.h"
#include "level/cards/Data_卡槽.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/presentation.h"
#include "support/lawn.h"

namespace hr::test {

struct CellLawn : TestLawn {
  explicit CellLawn(const std::string& scene = "场景_测试_草坪") : TestLawn(scene) {}
  Mannger_UI管理器* ui = Mannger_UI管理器::GetMannger;

  // Cell centres of the front lawn: a unit planted in row r stands on its row trigger.
  static constexpr float kCellY[6] = {0, 2.4f, 0.8f, -0.8f, -2.4f, -4.0f};
  static float col_x(int c) { return -5.5f + 1.6f * (c - 1); }

  // The scene's cell at (row, col) as a plain ground cell of camp 1, as the cell template makes one.
  Data_地图格子* cell(int row, int col) {
    Data_地图格子* c = scene_cell(row, col);
    c->格子类型_地面可放置 = true;
    c->格子类型_水中可放置 = c->格子类型_空中可放置 = c->底线格子 = false;
    c->阵营 = c->方向 = 1;
    return c;
  }

  // A plant-like unit template: one "单位" collider from its feet up, no behaviour.
  ObjectHandle kind(const std::string& 标签, nlohmann::json fields = nlohmann::json::object(),
                    nlohmann::json extra = nlohmann::json::array()) {
    fields["type"] = "Data_单位主属性";
    fields["标签"] = 标签;
    if (!fields.contains("判断_阵营")) fields["判断_阵营"] = 1;
    if (!fields.contains("生命值_上限值")) fields["生命值_上限值"] = fields["生命值_当前值"] = 300;
    nlohmann::json comps = nlohmann::json::array({fields, {{"type", "BoxCollider"}, {"size", {0.7, 1.0}}, {"offset", {0, 0.5}}}});
    for (auto& c : extra) comps.push_back(c);
    nlohmann::json def = {{"name", "Obj_" + 标签}, {"tag", "单位"}, {"components", comps}};
    return engine.assets().build_prototype(def, "cells_world", "Obj_" + 标签 + std::to_string(++m_made));
  }

  // A unit of `proto` standing on the cell, as if planted there earlier.
  Data_单位主属性* on(Data_地图格子* c, ObjectHandle proto) {
    GameObject* o = engine.instantiate(proto);
    Vec3 p = c->game_object().position();
    o->set_position({p.x, p.y - 0.5f, 0});
    return o->get_component<Data_单位主属性>();
  }

  // A battle card of camp `camp` for `unit`, selected, with sun to pay for it.
  Data_卡槽* card(ObjectHandle unit, int price = 100, int camp = 1) {
    if (!m_card) m_card = engine.assets().build_prototype(
        {{"name", "测试卡"}, {"components", {{{"type", "Data_卡槽"}}}}}, "cells_world", "测试卡");
    GameObject* o = engine.instantiate(m_card);
    auto* k = o->get_component<Data_卡槽>();
    k->资源_单位 = unit;
    k->资源_价格 = price;
    k->阵营 = camp;
    k->绿卡 = true;
    k->种植_地面单位 = k->种植_普通 = true;
    k->冷却_上限值 = k->冷却_当前值 = 7.5f;
    select(k);
    ui->资源(camp) = 500;
    return k;
  }
  void select(Data_卡槽* k) {
    k->选中 = true;
    (k->阵营 == 1 ? ui->全局_当前选择卡槽 : ui->全局_当前选择卡槽2) = k->game_object().handle();
  }
  bool selected(int camp = 1) const { return (camp == 1 ? ui->全局_当前选择卡槽 : ui->全局_当前选择卡槽2).get(); }

  // Live units standing on the cell (what its point query sees), after a frame has run.
  int count_on(Data_地图格子* c) {
    frames(1);
    return static_cast<int>(c->格子单位().size());
  }
  Data_单位主属性* unit_of(Data_地图格子* c, const std::string& 标签) {
    for (auto* u : c->格子单位())
      if (u->标签 == 标签) return u;
    return nullptr;
  }
  void point_at(Vec2 world) { engine.input().feed_pointer(world_to_screen(engine, world)); }

 private:
  ObjectHandle m_card;
  int m_made = 0;
};

}  // namespace hr::test
