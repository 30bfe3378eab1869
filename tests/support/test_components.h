// Small components for engine tests: they record what the engine does to them.
#pragma once

#include <string>
#include <vector>

#include "core/输出.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics.h"

namespace hr::test {

// Everything the recorders saw, in order, as "name:step".
std::vector<std::string>& journal();

class Recorder : public Component {
  HR_COMPONENT(Recorder, Component)
 public:
  static void reflect(TypeBuilder<Recorder>& b) {
    HR_FIELD(b, label);
    HR_FIELD(b, number);
    HR_FIELD(b, whole);
    HR_FIELD(b, flag);
    HR_FIELD(b, target);
    HR_FIELD(b, partner);
    HR_FIELD(b, targets);
    HR_FIELD(b, clips);
    HR_METHOD(b, ping);
    HR_METHOD(b, echo);
    b.method("事件响应_伤害", &Recorder::on_damage);
    b.method("事件响应_防具伤害", &Recorder::on_armour_damage);
    b.method("事件响应_状态", &Recorder::on_status);
  }

  std::string label = "r";
  float number = 0;
  int whole = 0;
  bool flag = false;
  ObjectHandle target;
  Ref<Recorder> partner;
  std::vector<ObjectHandle> targets;
  std::vector<std::string> clips;

  // What the last damage, armour-damage and status messages carried.
  Value last_damage, last_armour_damage, last_status;
  int pings = 0;

  void note(const std::string& what) const { journal().push_back(label + ":" + what); }
  void ping() {
    ++pings;
    note("ping");
  }
  void echo(const Value& v) { note("echo " + v.as_string()); }
  void on_damage(const Value& v) {
    last_damage = v;
    note("damage " + std::to_string(伤害消息(v).伤害值()));
  }
  void on_armour_damage(const Value& v) { last_armour_damage = v; }
  void on_status(const Value& v) { last_status = v; }

  void on_load() override { note("load"); }
  void on_create() override { note("create"); }
  void update() override { note("update"); }
  void late_update() override { note("late"); }
  void fixed_update() override { note("fixed"); }
  void on_animate(float) override { note("animate"); }
  void on_trigger_enter(BoxCollider& other) override { note("enter " + other.game_object().name()); }
  void on_trigger_exit(BoxCollider& other) override { note("exit " + other.game_object().name()); }
  void on_destroy() override { note("destroy"); }
};

// Registers the test components once.
void register_test_components();

// An engine over the fixture assets, with the test components registered.
struct EngineFixture {
  EngineFixture();
  Engine engine;
  // Runs n frames of 0.02 s.
  void frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }
};

}  // namespace hr::test
