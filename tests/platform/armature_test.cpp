// Tests of armature loading, frame-event timing, fades, slot display control, poses and clips.
#include "platform/armature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/asset_error.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/render_components.h"
#include "support/test_components.h"

namespace hr {
namespace {

// A zombie-shaped armature: an arm that can break, a head that can be lost, and the four usual states.
constexpr const char* kZombie = R"({
  "name": "test_zombie",
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 1},
    {"name": "arm", "parent": "body", "x": 0.5, "rot": 90}
  ],
  "slots": [
    {"name": "body", "bone": "body", "displays": [{"shape": "rect", "w": 1, "h": 2, "color": "#808080"}]},
    {"name": "右手", "bone": "arm", "displays": [{"art": "arm.svg", "w": 0.3, "h": 0.6},
                                                 {"art": "arm_broken.svg", "w": 0.3, "h": 0.3}]},
    {"name": "头部", "bone": "body", "displays": [{"shape": "ellipse", "w": 1, "h": 1, "y": 1.2}]}
  ],
  "animations": {
    "stand0": {"duration": 1, "play_times": 0,
               "events": [{"t": 0.5, "name": "HALF"}, {"t": 0, "name": "S0"}],
               "slots": {"右手": [{"t": 0, "display": 0}], "头部": [{"t": 0, "display": 0}]}},
    "walk0": {"duration": 1, "play_times": 0, "fade_in": 0.2,
              "events": [{"t": 0.25, "name": "WALK1"}, {"t": 1, "name": "WALK2"}],
              "bones": {"root": [{"t": 0, "x": 0}, {"t": 1, "x": 2}]},
              "slots": {"右手": [{"t": 0, "display": 0}]}},
    "attack0": {"duration": 0.5,
                "events": [{"t": 0.25, "name": "ATTACK"}, {"t": 0.5, "name": "ATTACK_END"}]},
    "death0": {"duration": 1, "fade_in": 0.1,
               "events": [{"t": 0.5, "name": "DEATH_SOUND"}, {"t": 1, "name": "DEATH"}],
               "slots": {"右手": [{"t": 0, "display": 0}, {"t": 0.5, "display": -1}]}},
    "pose0": {"duration": 0, "events": [{"t": 0, "name": "POSE"}]}
  }
})";

// Parses kZombie on the first call and hands the same data to later callers. Tests can share it
// because it is const: playback time, display indices and listeners belong to each
// ArmatureInstance, so one test cannot disturb another through it.
std::shared_ptr<const ArmatureData> zombie() {
  static const auto data = ArmatureData::parse(kZombie, "test_zombie.json");
  return data;
}

// An armature whose events are recorded as they fire.
struct Recorded {
  // The listener captures this, so use a Recorded where it was built. A copy of an
  // ArmatureInstance drops its subscriptions, so a copied Recorded would go on playing but record
  // nothing. Names are stored as strings because the string_view need not outlive the callback.
  ArmatureInstance arm{zombie()};
  std::vector<std::string> events;
  Recorded() {
    arm.add_event_listener([this](std::string_view e) { events.emplace_back(e); });
  }
  // Advances in equal steps of dt seconds, before the time scale. The step size is part of what is
  // tested: one step of 2.6 and many small ones reach their events by different routes, yet must
  // neither miss one nor repeat it.
  void run(float dt, int steps) {
    for (int i = 0; i < steps; ++i) arm.advance(dt);
  }
};

using Names = std::vector<std::string>;

// One playback run and the full list of events it must produce, in order. Total animation time is
// dt x steps x time_scale: 0.1 x 2 x 2 gives 0.4, past ATTACK at 0.25 but short of ATTACK_END at
// 0.5, while 0.1 x 4 x 0.5 gives 0.2 and reaches neither.
struct TimingCase {
  const char* label;
  const char* animation;
  int play_times;  // -1: the animation's own
  float time_scale;
  float dt;
  int steps;
  Names expected;
};

// Pins down which side of a loop boundary an event belongs to. A mark at 0 fires on starting and
// again at each wrap, so stand0 run for exactly 2 s gives S0 at 0, 1 and 2. A mark at the duration
// fires once as the end is crossed, so walk0 run for 2 s gives WALK2 twice.
TEST(ArmatureEvents, FireOncePerPlayUnderTimeScaleAndPlayCount) {
  const TimingCase cases[] = {
      {"once: an event at the very end fires once", "attack0", -1, 1, 0.1f, 10, {"ATTACK", "ATTACK_END"}},
      {"once: one step far past the end", "attack0", -1, 1, 5, 1, {"ATTACK", "ATTACK_END"}},
      {"time scale 2 doubles the pace", "attack0", -1, 2, 0.1f, 2, {"ATTACK"}},
      {"time scale 0.5 halves it", "attack0", -1, 0.5f, 0.1f, 4, {}},
      {"two plays, then the last pose holds", "attack0", 2, 1, 0.3f, 10, {"ATTACK", "ATTACK_END", "ATTACK", "ATTACK_END"}},
      {"loop: marks at 0 fire at the start and at each boundary", "stand0", -1, 1, 0.25f, 8,
       {"S0", "HALF", "S0", "HALF", "S0"}},
      {"loop: one step spanning several loops", "stand0", -1, 1, 2.6f, 1, {"S0", "HALF", "S0", "HALF", "S0", "HALF"}},
      {"loop: an event at t = duration fires once per crossing", "walk0", -1, 1, 0.5f, 4,
       {"WALK1", "WALK2", "WALK1", "WALK2"}},
      {"loop: steps landing exactly on the boundary", "walk0", -1, 1, 1, 2, {"WALK1", "WALK2", "WALK1", "WALK2"}},
      {"a still pose fires its marks once", "pose0", -1, 1, 0.1f, 3, {"POSE"}},
      {"a still pose asked to loop fires them once too", "pose0", 0, 1, 0.1f, 3, {"POSE"}},
      {"loop: many frame-sized steps", "walk0", -1, 1, 0.02f, 125, {"WALK1", "WALK2", "WALK1", "WALK2", "WALK1"}},
      {"loop: steps ending exactly on each event", "walk0", -1, 1, 0.25f, 8, {"WALK1", "WALK2", "WALK1", "WALK2"}},
      {"loop: quiet steps between marks, then one past several", "stand0", -1, 1, 0.1f, 16,
       {"S0", "HALF", "S0", "HALF"}},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.label);
    Recorded r;
    r.arm.set_time_scale(c.time_scale);
    // A negative count takes the overload without one, which leaves the choice to the data:
    // attack0 plays once, stand0 loops. Zero cannot serve as that marker, because it is itself a
    // request to loop, as the second pose0 case uses it.
    if (c.play_times < 0) r.arm.play(c.animation);
    else r.arm.play(c.animation, c.play_times);
    r.run(c.dt, c.steps);
    // Comparing whole lists catches a missing, doubled or misplaced event alike.
    EXPECT_EQ(r.events, c.expected);
  }
}

TEST(ArmatureEvents, CompletionHoldsTheLastPoseOnlyForFinitePlays) {
  Recorded r;
  r.arm.play("attack0");
  r.run(0.2f, 2);
  EXPECT_FALSE(r.arm.is_complete());
  // The third step would bring the time to 0.6, but a finite play stops at its duration, so the
  // time reads 0.5 and the animation stays current instead of being cleared.
  r.run(0.2f, 1);
  EXPECT_TRUE(r.arm.is_complete());
  EXPECT_FLOAT_EQ(r.arm.current_time(), 0.5f);
  EXPECT_EQ(r.arm.current_animation(), "attack0");

  r.arm.play("stand0");
  // Ten steps of 0.3 make three whole loops, so the time must have wrapped back to 0. The
  // tolerance allows for accumulated rounding on the near side only: a time left just short of 1
  // would fail.
  r.run(0.3f, 10);
  EXPECT_FALSE(r.arm.is_complete());
  EXPECT_NEAR(r.arm.current_time(), 0.0f, 1e-4f);

  r.arm.play("pose0");
  EXPECT_FALSE(r.arm.is_complete());  // not before it has been shown for a moment
  r.run(0.02f, 1);
  EXPECT_TRUE(r.arm.is_complete());
}

TEST(ArmatureEvents, FadingInTheSameNameRestartsIt) {
  Recorded r;
  r.arm.fade_in("death0");
  r.run(0.3f, 2);
  EXPECT_EQ(r.events, (Names{"DEATH_SOUND"}));
  // At 0.6 s death0 is still playing, and asking for it again must not be taken as nothing to do.
  // The time returns to 0 and the marks are armed again, so the next 1.2 s give a second
  // DEATH_SOUND as well as DEATH.
  r.arm.fade_in("death0");
  EXPECT_EQ(r.arm.current_animation(), "death0");
  EXPECT_FLOAT_EQ(r.arm.current_time(), 0);
  r.run(0.3f, 4);
  EXPECT_EQ(r.events, (Names{"DEATH_SOUND", "DEATH_SOUND", "DEATH"}));
  EXPECT_TRUE(r.arm.is_complete());

  // The same for an instant play of an animation that had already completed.
  r.events.clear();
  r.arm.play("attack0");
  r.run(1, 1);
  r.arm.play("attack0");
  r.run(1, 1);
  EXPECT_EQ(r.events, (Names{"ATTACK", "ATTACK_END", "ATTACK", "ATTACK_END"}));
}

TEST(ArmatureEvents, NothingFiresWhileFadingOutOrAtTimeScaleZero) {
  Recorded r;
  r.arm.play("stand0");
  r.run(0.45f, 1);  // stand0's HALF is 0.05 s away
  ASSERT_EQ(r.events, (Names{"S0"}));
  r.arm.fade_in("walk0");  // stand0 fades out over walk0's 0.2 s
  // Over these 0.3 s stand0 would pass its HALF at 0.5 if it still fired events while fading out.
  // Only the incoming walk0 may speak, and it reaches WALK1 at 0.25.
  r.run(0.1f, 3);
  EXPECT_EQ(r.events, (Names{"S0", "WALK1"}));

  r.events.clear();
  r.arm.set_time_scale(0);
  r.run(0.5f, 10);
  EXPECT_EQ(r.events, Names{});
  // Three steps of 0.1 were taken before the pause, and the ten paused steps must add nothing to
  // them.
  EXPECT_FLOAT_EQ(r.arm.current_time(), 0.3f);
  EXPECT_FLOAT_EQ(r.arm.time_scale(), 0);  // kept until set again
  r.arm.fade_in("attack0");  // a state change while paused starts nothing either
  r.run(0.5f, 4);
  EXPECT_EQ(r.events, Names{});
  r.arm.set_time_scale(1);
  // The new animation waited at 0 throughout the pause, so a single 0.5 s step covers all of
  // attack0, including the event that lies exactly on its end.
  r.run(0.5f, 1);
  EXPECT_EQ(r.events, (Names{"ATTACK", "ATTACK_END"}));
}

TEST(ArmatureEvents, ListenersMayChangeTheAnimationFromInsideAnEvent) {
  Recorded r;
  ArmatureInstance& arm = r.arm;
  // Both listeners hear ATTACK; the switch drops the old animation's ATTACK_END of the same step, and
  // the new animation's own start is heard on the next step, not twice.
  arm.add_event_listener([&arm](std::string_view e) {
    // The recorder subscribed first and this listener second, and both are called for ATTACK. The
    // 1 s step had also reached ATTACK_END at 0.5, but that belongs to an animation no longer
    // playing once this call returns, so the rest of the step is dropped.
    if (e == "ATTACK") arm.play("stand0");
    arm.advance(10);  // ignored: the step in progress is not finished
  });
  arm.play("attack0");
  arm.advance(1);
  EXPECT_EQ(r.events, (Names{"ATTACK"}));
  EXPECT_EQ(arm.current_animation(), "stand0");
  arm.advance(0.1f);
  EXPECT_EQ(r.events, (Names{"ATTACK", "S0"}));

  // Restarting the same animation from its own event also cuts the rest of that step.
  Recorded again;
  again.arm.add_event_listener([&again](std::string_view e) {
    // The restart puts the time back to 0 and the remaining 0.35 s of the step is not carried
    // over. The following 0.3 s step therefore reaches ATTACK at 0.25 once more, and restarts
    // again before ATTACK_END can come due.
    if (e == "ATTACK") again.arm.fade_in("attack0");
  });
  again.arm.play("attack0");
  again.arm.advance(0.6f);  // ATTACK_END at 0.5 was due in this step too
  again.arm.advance(0.3f);
  EXPECT_EQ(again.events, (Names{"ATTACK", "ATTACK"}));
}

TEST(ArmatureEvents, ListenersAddedOrRemovedDuringADispatch) {
  ArmatureInstance arm(zombie());
  Names heard;
  int self = 0;
  // The id is captured by reference because it is only known once add_event_listener returns,
  // before any event can fire. After removing itself the lambda still uses its captures, so the
  // dispatch has to keep the running callable alive until it returns, even while the list grows.
  self = arm.add_event_listener([&](std::string_view e) {
    heard.emplace_back(e);
    arm.remove_event_listener(self);
    // Enough new listeners to grow the list while this one runs.
    for (int i = 0; i < 40; ++i) arm.add_event_listener([&heard](std::string_view) { heard.emplace_back("late"); });
  });
  arm.play("walk0");
  arm.advance(0.3f);
  // Listeners added during a dispatch do not hear the event being dispatched; otherwise \"late\"
  // would already appear here.
  EXPECT_EQ(heard, (Names{"WALK1"}));
  heard.clear();
  // From 0.3 to 1.1 the only mark crossed is WALK2 at 1, so each of the 40 new listeners is called
  // once, and the removed one stays silent.
  arm.advance(0.8f);
  EXPECT_EQ(heard, Names(40, "late"));

  // A copy (a template instantiated) keeps the state but not the subscriptions.
  ArmatureInstance copy = arm;
  heard.clear();
  // The copy starts from 0.1 into the loop, so this second crosses both WALK1 and WALK2. The
  // silence thus comes from the missing subscriptions and not from a lack of events.
  copy.advance(1);
  EXPECT_EQ(heard, Names{});
  EXPECT_EQ(copy.current_animation(), "walk0");
}

TEST(ArmatureEvents, UnknownAnimationIsLoggedOnceAndIgnored) {
  static int run = 0;  // warnings are once per process: a fresh name keeps repeated runs honest
  const std::string name = "fly" + std::to_string(run++);
  log_capture(true);
  log_clear_captured();
  log_set_min_level(LogLevel::Error);  // captured all the same, but kept off the test output
  Recorded r;
  r.arm.play("stand0");
  // Both ways of starting an animation must refuse the unknown name and leave stand0 playing. They
  // share one warning per name, which is why a single captured line is expected for the two calls.
  r.arm.fade_in(name);
  r.arm.play(name);
  EXPECT_EQ(r.arm.current_animation(), "stand0");
  ASSERT_EQ(log_captured().size(), 1u);
  EXPECT_NE(log_captured()[0].find(name), std::string::npos);
  EXPECT_NE(log_captured()[0].find("test_zombie"), std::string::npos);
  // Level and capture are settings of the logger and not of this test, so they are set back here
  // for the tests that follow.
  log_set_min_level(LogLevel::Info);
  log_capture(false);
  log_clear_captured();
}

// The blocks run in order on one instance, and each relies on the slot indices and controllers the
// previous one left behind. Index -1 means that no display is shown.
TEST(ArmatureSlots, DisplayControllerDecidesWhichAnimationMaySwitchASlot) {
  ArmatureInstance arm(zombie());
  const int arm_slot = arm.slot_index("右手"), head = arm.slot_index("头部");
  ASSERT_GE(arm_slot, 0);
  ASSERT_GE(head, 0);
  arm.play("stand0");

  {
    SCOPED_TRACE("no controller: a manual index holds until the animation reaches its next key");
    // Must come after play, which applies stand0's key at t 0 and would overwrite the index. No
    // further key lies within the loop, so the 1 survives until the time wraps at 1 s.
    arm.set_display_index(arm_slot, 1);
    arm.advance(0.5f);
    EXPECT_EQ(arm.display_index(arm_slot), 1);
    arm.advance(0.6f);  // across the loop boundary, where stand0 keys display 0
    EXPECT_EQ(arm.display_index(arm_slot), 0);
  }
  {
    SCOPED_TRACE("controller \"death0\": other animations leave the broken arm alone");
    arm.set_display_index("右手", 1);
    arm.set_display_controller("右手", "death0");
    arm.fade_in("walk0");
    // walk0 keys display 0 at t 0 and wraps twice in 2.5 s, and stand0 does the same below.
    // Without the controller either one would mend the broken arm.
    arm.advance(2.5f);
    arm.play("stand0");
    arm.advance(1.5f);
    EXPECT_EQ(arm.display_index(arm_slot), 1);
    arm.fade_in("death0");  // its first key applies at once
    EXPECT_EQ(arm.display_index(arm_slot), 0);
    // death0 is the named controller, so its second key at 0.5 applies too and takes the arm away.
    arm.advance(0.6f);
    EXPECT_EQ(arm.display_index(arm_slot), -1);
  }
  {
    SCOPED_TRACE("controller \"null\": frozen for every animation, but a manual index still applies");
    arm.set_display_index("头部", -1);
    arm.set_display_controller("头部", "null");
    arm.play("stand0");
    // stand0 keys the head to display 0 on starting and again at 1 s and 2 s, so the freeze is put
    // to the test three times.
    arm.advance(2.5f);
    EXPECT_EQ(arm.display_index(head), -1);
    EXPECT_FALSE(arm.evaluate_pose()[head].visible);
    arm.set_display_index(head, 0);
    EXPECT_EQ(arm.display_index(head), 0);
    EXPECT_TRUE(arm.evaluate_pose()[head].visible);
  }
  {
    SCOPED_TRACE("clearing the controller hands the slot back to the animations");
    arm.set_display_controller(arm_slot, "");
    // The slot still holds the -1 from death0. The key at t 0 applies inside play itself, so no
    // advance is needed before the check.
    arm.play("stand0");
    EXPECT_EQ(arm.display_index(arm_slot), 0);
  }
}

// Two bones: "a" at (1, 0) turned 90 degrees, "b" two units along it and mirrored in x.
constexpr const char* kTwoBones = R"({
  "name": "two_bones",
  "bones": [
    {"name": "a", "x": 1, "rot": 90},
    {"name": "b", "parent": "a", "x": 2, "sx": -1}
  ],
  "slots": [
    {"name": "tip", "bone": "b", "color": "#ff000080", "displays": [{"art": "tip.svg", "w": 1, "h": 1, "x": 0.5}]},
    {"name": "empty", "bone": "a"}
  ],
  "animations": {
    "left": {"duration": 1, "play_times": 0, "bones": {"a": [{"t": 0, "x": -1}]},
             "slots": {"tip": [{"t": 0, "alpha": 1}]}},
    "right": {"duration": 1, "play_times": 0, "fade_in": 0.4, "bones": {"a": [{"t": 0, "x": 1}]},
              "slots": {"tip": [{"t": 0, "alpha": 0}]}},
    "bend": {"duration": 1, "bones": {"b": [{"t": 0, "rot": 0}, {"t": 1, "rot": 90, "sy": 3}]}}
  }
})";

// Compares field by field with a small tolerance, because sines and cosines of angles such as 90
// degrees do not come out as exact zeros and ones in floating point.
void expect_affine(const Affine& m, const Affine& want) {
  EXPECT_NEAR(m.a, want.a, 1e-5f);
  EXPECT_NEAR(m.b, want.b, 1e-5f);
  EXPECT_NEAR(m.c, want.c, 1e-5f);
  EXPECT_NEAR(m.d, want.d, 1e-5f);
  EXPECT_NEAR(m.tx, want.tx, 1e-5f);
  EXPECT_NEAR(m.ty, want.ty, 1e-5f);
}

TEST(ArmaturePose, BoneHierarchyWithMirroredChild) {
  ArmatureInstance arm(ArmatureData::parse(kTwoBones, "two_bones.json"));
  arm.set_tint(0.5f, 1, 1, 1);
  const auto& pose = arm.evaluate_pose();
  ASSERT_EQ(pose.size(), 2u);
  // b sits at (1, 2); mirrored and then turned, its x axis points down the world's -y, so the display
  // half a unit along it sits at (1, 1.5).
  expect_affine(pose[0].transform, {0, -1, -1, 0, 1, 1.5f});
  // A single mirrored axis makes the determinant negative, here 0 x 0 - (-1) x (-1) = -1. Rotation
  // alone would keep it positive, so this tells a mirrored bone from one that is merely turned.
  EXPECT_LT(pose[0].transform.determinant(), 0);
  ASSERT_TRUE(pose[0].visible);
  EXPECT_EQ(pose[0].display->art, "tip.svg");
  EXPECT_NEAR(pose[0].color.r, 0.5f, 1e-6f);  // slot red x tint 0.5
  EXPECT_NEAR(pose[0].color.a, 128 / 255.f, 1e-6f);
  EXPECT_FALSE(pose[1].visible);  // a slot without displays shows nothing
  EXPECT_EQ(pose[1].display, nullptr);
  // The bone's own transform lacks the display's 0.5 offset, hence y 2 here against 1.5 for the
  // slot.
  expect_affine(arm.bone_transforms()[1], {0, -1, -1, 0, 1, 2});

  // Halfway through "bend" b has turned 45 degrees more and its y scale is 2.
  arm.play("bend");
  arm.advance(0.5f);
  const Affine bent = arm.evaluate_pose()[0].transform;
  // Built the way the hierarchy composes: parent, then child, then display offset. Keys add to a
  // bone's listed position and rotation, so b keeps its x of 2 and its mirrored sx, while rot runs
  // from 0 to 90 and sy from 1 to 3, giving 45 and 2 at half time.
  const Affine want = Affine::trs(1, 0, 90, 1, 1) * Affine::trs(2, 0, 45, -1, 2) * Affine::trs(0.5f, 0, 0, 1, 1);
  expect_affine(bent, want);
}

TEST(ArmaturePose, FadeBlendsLinearlyByItsWeight) {
  ArmatureInstance arm(ArmatureData::parse(kTwoBones, "two_bones.json"));
  arm.play("left");
  EXPECT_NEAR(arm.evaluate_pose()[0].transform.tx, 0, 1e-5f);  // a at x 0, the tip right above it
  arm.fade_in("right");
  // The key x values add to a's own 1, so \"left\" puts it at 0 and \"right\" at 2. At weight 0.5
  // the blend is 1, and the slot's alpha, going from 1 to 0, halves the colour's 128/255.
  arm.advance(0.2f);  // halfway through the 0.4 s fade
  const SlotPose mid = arm.evaluate_pose()[0];
  EXPECT_NEAR(mid.transform.tx, 1, 1e-5f);
  EXPECT_NEAR(mid.color.a, 0.5f * 128 / 255.f, 1e-5f);
  arm.advance(0.2f);
  EXPECT_NEAR(arm.evaluate_pose()[0].transform.tx, 2, 1e-5f);
  arm.advance(1);
  EXPECT_NEAR(arm.evaluate_pose()[0].transform.tx, 2, 1e-5f);
}

// One faulty document and where the error must point. The object is a path such as
// animations.a.bones.root[1]; it stays empty where the fault lies in the text or at the top level.
// The json is a std::string because many cases are assembled from pieces.
struct FormatCase {
  const char* label;
  std::string json;
  const char* object;
  const char* field;
};

TEST(ArmatureFormat, FaultsNameTheFileObjectAndField) {
  const std::string head = R"({"name": "x", "bones": [{"name": "root"}], )";
  const std::string slot = R"("slots": [{"name": "s", "bone": "root", "displays": [{"art": "a", "w": 1, "h": 1}]}])";
  // Wraps one animation, named \"a\", in an otherwise valid document, so that the fault under test
  // is the only one the parser can report. head ends in a comma and leaves the document open; the
  // final braces close the animations and then the document.
  auto with_anim = [&](const std::string& anim) { return head + slot + R"(, "animations": {"a": )" + anim + "}}"; };
  const FormatCase cases[] = {
      {"malformed JSON", "{\"name\": ", "", ""},
      {"missing name", R"({"bones": [], "slots": []})", "", "name"},
      {"missing duration", with_anim(R"({"play_times": 0})"), "animations.a", "duration"},
      {"negative duration", with_anim(R"({"duration": -1})"), "animations.a", "duration"},
      {"unknown bone in an animation", with_anim(R"({"duration": 1, "bones": {"hand": [{"t": 0}]}})"),
       "animations.a.bones", "hand"},
      {"unknown slot in an animation", with_anim(R"({"duration": 1, "slots": {"hat": [{"t": 0, "display": 0}]}})"),
       "animations.a.slots", "hat"},
      {"slot on an unknown bone", head + R"("slots": [{"name": "s", "bone": "hand"}]})", "slots[0]", "bone"},
      {"parent listed after its child", R"({"name": "x", "bones": [{"name": "b", "parent": "a"}, {"name": "a"}], "slots": []})",
       "bones[0]", "parent"},
      {"key outside the animation", with_anim(R"({"duration": 1, "bones": {"root": [{"t": 2}]}})"),
       "animations.a.bones.root[0]", "t"},
      {"keys out of order", with_anim(R"({"duration": 1, "bones": {"root": [{"t": 0.5}, {"t": 0.2}]}})"),
       "animations.a.bones.root[1]", "t"},
      {"key without a time", with_anim(R"({"duration": 1, "bones": {"root": [{"x": 1}]}})"),
       "animations.a.bones.root[0]", "t"},
      {"unknown ease", with_anim(R"({"duration": 1, "bones": {"root": [{"t": 0, "ease": "bounce"}]}})"),
       "animations.a.bones.root[0]", "ease"},
      {"misspelt field", with_anim(R"({"duration": 1, "bones": {"root": [{"t": 0, "rotation": 5}]}})"),
       "animations.a.bones.root[0]", "rotation"},
      {"display index beyond the displays", with_anim(R"({"duration": 1, "slots": {"s": [{"t": 0, "display": 1}]}})"),
       "animations.a.slots.s[0]", "display"},
      {"event without a name", with_anim(R"({"duration": 1, "events": [{"t": 0}]})"), "animations.a.events[0]", "name"},
      {"event after the end", with_anim(R"({"duration": 1, "events": [{"t": 1.5, "name": "E"}]})"),
       "animations.a.events[0]", "t"},
      {"bad colour", head + R"("slots": [{"name": "s", "bone": "root", "color": "red"}]})", "slots[0]", "color"},
      {"display that is neither art nor shape", head + R"("slots": [{"name": "s", "bone": "root", "displays": [{"w": 1, "h": 1}]}]})",
       "slots[0].displays[0]", "art"},
      {"shape without a size", head + R"("slots": [{"name": "s", "bone": "root", "displays": [{"shape": "rect", "h": 1}]}]})",
       "slots[0].displays[0]", "w"},
      {"polygon with two points",
       head + R"("slots": [{"name": "s", "bone": "root", "displays": [{"shape": "polygon", "points": [[0, 0], [1, 0]]}]}]})",
       "slots[0].displays[0]", "points"},
      {"number given as text", R"({"name": "x", "bones": [{"name": "root", "x": "1"}], "slots": []})", "bones[0]", "x"},
      // Faults of the text itself: no object or field to name, the file and the fault only.
      {"number beyond a double", R"({"name": "x", "bones": [{"name": "root", "x": 1e400}], "slots": []})", "", ""},
      {"number beyond a float", R"({"name": "x", "bones": [{"name": "root", "x": 1e39}], "slots": []})", "", ""},
      {"nesting beyond the limit", std::string(300, '[') + std::string(300, ']'), "", ""},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.label);
    try {
      ArmatureData::parse(c.json, "armatures/x.json");
      // Reached only if parse accepted the document. It records a failure without throwing, so the
      // remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const AssetError& e) {
      EXPECT_EQ(e.file, "armatures/x.json");
      EXPECT_EQ(e.object, c.object);
      EXPECT_EQ(e.field, c.field);
      EXPECT_FALSE(e.fault.empty());
      // With a start position of 0, rfind can only match at the very beginning, which makes this a
      // starts-with test: the message must open with the file name.
      EXPECT_EQ(std::string(e.what()).rfind("armatures/x.json: ", 0), 0u) << e.what();
    }
  }
}

TEST(ArmatureFormat, LoadsFromFileAndNamesAMissingOne) {
  const auto dir = std::filesystem::path(testing::TempDir()) / "armature_test";
  std::filesystem::create_directories(dir);
  const auto file = dir / "test_zombie.json";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // load opens the file.
  std::ofstream(file) << kZombie;
  const auto data = ArmatureData::load(file);
  EXPECT_EQ(data->name(), "test_zombie");
  EXPECT_EQ(data->slots()[1].displays[1].art, "arm_broken.svg");
  EXPECT_EQ(data->slots()[0].displays[0].kind, DisplayKind::Rect);
  // Events listed out of order are played by time.
  EXPECT_EQ(data->animations()[data->animation_index("stand0")].events[0].name, "S0");

  try {
    ArmatureData::load(dir / "missing.json");
    ADD_FAILURE() << "no error";
  } catch (const AssetError& e) {
    // The directory exists and only the file is absent, so the error must carry the full path that
    // was asked for.
    EXPECT_EQ(e.file, (dir / "missing.json").string());
  }
}

TEST(SkeletonPlayer, LoopsOrPlaysOnceOnTrackZero) {
  SkeletonPlayer sk(zombie());
  Names heard;
  sk.add_event_listener([&heard](std::string_view e) { heard.emplace_back(e); });

  sk.set_animation(0, "attack0", true);  // looping overrides the data's single play
  // 1.2 s is two full plays of 0.5 s plus 0.2 s, which stops short of the third ATTACK at 0.25.
  sk.advance(1.2f);
  EXPECT_FALSE(sk.is_complete());
  EXPECT_EQ(heard, (Names{"ATTACK", "ATTACK_END", "ATTACK", "ATTACK_END"}));

  heard.clear();
  sk.set_animation(0, "stand0", false);  // and once overrides its looping
  sk.set_time_scale(2);
  // At scale 2 this amounts to 1.5 s of animation. A single play stops at 1, so there is no wrap
  // and no second S0, which a looping stand0 would have fired.
  sk.advance(0.75f);
  EXPECT_TRUE(sk.is_complete());
  EXPECT_FLOAT_EQ(sk.current_time(), 1);
  EXPECT_EQ(heard, (Names{"S0", "HALF"}));

  log_set_min_level(LogLevel::Error);
  sk.set_animation(1, "walk0", true);  // there is only track 0
  sk.set_animation(0, "fly", true);
  log_set_min_level(LogLevel::Info);
  EXPECT_EQ(sk.current_animation(), "stand0");

  // The same pose as the armature runtime in the same state.
  sk.set_time_scale(1);
  sk.set_animation(0, "walk0", true);
  sk.advance(0.5f);
  sk.set_draw_order(-250);
  EXPECT_EQ(sk.draw_order(), -250);
  ArmatureInstance arm(zombie());
  arm.play("walk0");
  arm.advance(0.5f);
  expect_affine(sk.evaluate_pose()[1].transform, arm.evaluate_pose()[1].transform);
  EXPECT_NEAR(sk.evaluate_pose()[1].transform.tx, 1.5f, 1e-5f);  // root halfway to x 2, arm 0.5 further
}

constexpr const char* kClip = R"({
  "duration": 1,
  "events": [{"t": 1, "method": "动画结束"}, {"t": 0, "method": "动画开始"}, {"t": 0.5, "method": "设置", "arg": 3}],
  "tracks": {"alpha": [{"t": 0, "v": 0}, {"t": 1, "v": 1}], "y": [{"t": 0, "v": 2, "ease": "step"}, {"t": 1, "v": 4}]}
})";

// One method call as the handler saw it. An event without an argument is recorded as -1, the
// fallback given to as_int, which tells it from the 3 that the clip passes to 设置.
struct Call {
  std::string method;
  int arg;
  bool operator==(const Call&) const = default;
};

TEST(Clip, CallsMethodsByNameOncePerPlay) {
  ClipPlayer clip(ClipData::parse(kClip, "clip.json"));
  std::vector<Call> calls;
  clip.set_event_handler([&](std::string_view m, const Value& arg) { calls.push_back({std::string(m), arg.as_int(-1)}); });
  clip.advance(1);
  EXPECT_TRUE(calls.empty());  // not started

  clip.play();
  // Stops at 0.75, past the marks at 0 and 0.5. The clip lists its events as 1, 0, 0.5, so this
  // order of calls also shows that they go by time.
  for (int i = 0; i < 3; ++i) clip.advance(0.25f);
  EXPECT_EQ(calls, (std::vector<Call>{{"动画开始", -1}, {"设置", 3}}));
  const ClipSample s = clip.sample();
  EXPECT_NEAR(*s.alpha, 0.75f, 1e-6f);
  EXPECT_FLOAT_EQ(*s.y, 2);  // stepped
  // A property without a track yields no value instead of 0, so it can be told from one animated
  // to 0.
  EXPECT_FALSE(s.x.has_value());
  clip.advance(0.25f);
  // Stepping on after the end must not repeat 动画结束, so the total stays at three calls.
  clip.advance(5);
  EXPECT_EQ(calls.back(), (Call{"动画结束", -1}));
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_TRUE(clip.is_complete());
  EXPECT_FALSE(clip.is_playing());
}

TEST(Clip, LoopsAndLetsTheHandlerRestartIt) {
  auto data = ClipData::parse(R"({"duration": 0.5, "loop": true, "events": [{"t": 0, "method": "动画开始"},
                                    {"t": 0.5, "method": "动画结束"}, {"t": 0.5, "method": "after"}]})",
                              "loop.json");
  ClipPlayer clip(data);
  std::vector<std::string> calls;
  clip.set_event_handler([&](std::string_view m, const Value&) { calls.emplace_back(m); });
  clip.play();
  // Covers two and a half loops. Events sharing a time keep their listed order, and the marks at
  // the end come before the mark at 0 of the next loop.
  clip.advance(1.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"动画开始", "动画结束", "after", "动画开始", "动画结束", "after", "动画开始"}));

  // A handler that restarts the clip at its end cuts what was left of that step.
  calls.clear();
  // Replaces the earlier handler instead of joining it; were both attached, 动画结束 would be recorded
  // twice.
  clip.set_event_handler([&](std::string_view m, const Value&) {
    calls.emplace_back(m);
    if (m == "动画结束") clip.play();
  });
  clip.advance(0.3f);  // to 0.55 of the loop: the end at 0.5 comes first
  EXPECT_EQ(calls, (std::vector<std::string>{"动画结束"}));
  // The restart leaves the time at exactly 0: the 0.05 beyond the end is discarded together with
  // the pending \"after\".
  EXPECT_FLOAT_EQ(clip.time(), 0);
}

TEST(Clip, FormatFaultsNameTheField) {
  // Each pair is a faulty document and the field its error must name.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"events": []})", "duration"},
      {R"({"duration": 1, "events": [{"t": 0}]})", "method"},
      {R"({"duration": 1, "events": [{"t": 0, "method": "m", "arg": [1]}]})", "arg"},
      {R"({"duration": 1, "tracks": {"z": []}})", "z"},
      {R"({"duration": 1, "loop": 1})", "loop"},
  };
  for (const auto& [json, field] : cases) {
    SCOPED_TRACE(json);
    try {
      ClipData::parse(json, "clip.json");
      ADD_FAILURE() << "no error";
    } catch (const AssetError& e) {
      EXPECT_EQ(e.file, "clip.json");
      EXPECT_EQ(e.field, field);
    }
  }
}

// The component skips a tint already applied; a rebuilt or re-tinted instance must get it back.
TEST(ArmatureComponentTint, RebuiltOrRetintedInstanceGetsTheTintBack) {
  test::EngineFixture f;
  f.engine.load_scene_now("场景_测试_画面");
  auto* flag = f.engine.find("旗")->get_component<Armature>();
  ASSERT_TRUE(flag && flag->instance());
  const Color red{1, 0, 0, 1};
  flag->set_tint(red);
  ASSERT_EQ(flag->tint(), red);

  flag->on_load();  // a new instance, at the default tint
  EXPECT_EQ(flag->tint(), Color{});
  // The same red was the last tint applied through the component. Skipping on that memory alone
  // would leave the rebuilt instance at the default colour.
  flag->set_tint(red);
  EXPECT_EQ(flag->tint(), red);

  // Changes the colour behind the component's back, so setting red again has to count as a real
  // change.
  flag->instance()->set_tint(Color{0, 0, 1, 1});
  flag->set_tint(red);
  EXPECT_EQ(flag->tint(), red);

  // A value that equals the last one but differs in its bits still goes through.
  flag->set_tint({1, 0, 0, 1});
  // -0 compares equal to 0, so a plain == on the colours would skip this call and leave the sign
  // bit clear.
  flag->set_tint({1, -0.f, 0, 1});
  EXPECT_TRUE(std::signbit(flag->tint().g));
}

}  // namespace
}  // namespace hr
