// Field codecs: what a field declaration reads from JSON it writes back the same, for every
// member type components use (saves and traces go through the writing side).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/object.h"

namespace {

using nlohmann::json;

// Reads JSON into the reflected fields of a live component, then checks what they write back,
// which fault they report, or where their value sits in memory. The tests look a field up by its
// declared name through the component's type, so a member must be listed in reflect to be
// reachable. Reads also take a context that turns reference text into object handles, and here it
// gives the same object for whatever text it gets.
enum class Kind { A, B, C };

class AllTypes : public hr::Component {
  HR_COMPONENT(AllTypes, hr::Component)
 public:
  static void reflect(hr::TypeBuilder<AllTypes>& b) {
    HR_FIELD(b, f);
    HR_FIELD(b, i);
    HR_FIELD(b, flag);
    HR_FIELD(b, s);
    HR_FIELD(b, name);
    HR_FIELD(b, v2);
    HR_FIELD(b, v3);
    HR_FIELD(b, colour);
    HR_FIELD(b, kind);
    HR_FIELD(b, object);
    HR_FIELD(b, peer);
    HR_FIELD(b, numbers);
    HR_FIELD(b, flags);
    HR_FIELD(b, peers);
  }
  float f = 0;
  int i = 0;
  bool flag = false;
  std::string s;
  hr::Name name;
  hr::Vec2 v2;
  hr::Vec3 v3;
  hr::Color colour;
  Kind kind = Kind::A;
  hr::ObjectHandle object;
  hr::Ref<AllTypes> peer;
  std::vector<float> numbers;
  // std::vector<bool> hands out proxies instead of bool references, so list code that binds a
  // reference to each element needs to cope with this one separately.
  std::vector<bool> flags;
  std::vector<hr::Ref<AllTypes>> peers;
};

// Every reference names the one object "乙".
struct OneObject : hr::FieldContext {
  hr::ObjectHandle target;
  hr::ObjectHandle resolve_asset(const std::string&) override { return target; }
  hr::ObjectHandle resolve_ref(const std::string&) override { return target; }
};

struct Fixture {
  // Members initialise in declaration order, and c is created from engine, so engine has to stay
  // above it.
  hr::Engine engine;
  AllTypes* c = engine.create_object("甲")->add_component<AllTypes>();
  OneObject ctx;
  Fixture() {
    // This second object is distinct from the one holding c, so a written "乙" can only come from
    // the resolved handle, not from the component's own object.
    hr::GameObject* other = engine.create_object("乙");
    other->add_component<AllTypes>();
    ctx.target = other->handle();
  }
  const hr::FieldInfo& field(const std::string& name) {
    const hr::FieldInfo* f = c->type().find_field(name);
    EXPECT_NE(f, nullptr) << name;
    return *f;
  }
};

TEST(FieldCodecs, WhatIsReadIsWrittenBack) {
  struct Case {
    const char* field;
    const char* in;
    const char* out;  // nullptr: the same as in
  };
  const Case cases[] = {
      {"f", "2.5", nullptr},
      {"i", "7", nullptr},
      {"i", "3.0", "3"},
      {"flag", "true", nullptr},
      {"s", "\"豌豆\"", nullptr},
      {"name", "\"walk_zl\"", nullptr},
      {"name", "\"\"", nullptr},
      {"v2", "[1.5,-2.0]", nullptr},
      {"v3", "[1.0,2.0]", "[1.0,2.0,0.0]"},
      {"colour", "\"#ff0000\"", "[1.0,0.0,0.0,1.0]"},
      {"colour", "[0.5,0.25,0.0]", "[0.5,0.25,0.0,1.0]"},
      {"kind", "2", nullptr},
      {"object", "null", nullptr},
      {"object", "{\"ref\":\"乙\"}", "\"乙\""},
      {"peer", "{\"asset\":\"乙\"}", "\"乙\""},
      {"numbers", "[]", nullptr},
      {"numbers", "[1.0,2.5]", nullptr},
      {"flags", "[true,false,true]", nullptr},
      {"peers", "[{\"ref\":\"乙\"},null]", "[\"乙\",null]"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.field) + " " + k.in);
    Fixture fx;
    const hr::FieldInfo& f = fx.field(k.field);
    f.read(*fx.c, json::parse(k.in), fx.ctx);
    // Comparing dumped text keeps integers and floats apart, where json's == would call 3 and 3.0
    // equal. So the i case that reads 3.0 must really write 3. Parsing the expected text first
    // evens out its spacing.
    EXPECT_EQ(f.write(*fx.c).dump(), json::parse(k.out ? k.out : k.in).dump());
  }
}

TEST(FieldCodecs, ListFaultsNameTheItem) {
  struct Case {
    const char* field;
    const char* in;
    const char* fault;
  };
  const Case cases[] = {
      {"name", "3", "expected a string, found number"},
      {"numbers", "3", "expected a list, found number"},
      {"numbers", "[1, \"x\"]", "item 1: expected a number, found string"},
      {"flags", "[true, 1]", "item 1: expected true or false, found number"},
      {"peers", "[null, 5]", "item 1: expected null, {\"asset\": name} or {\"ref\": path}, found number"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.in);
    Fixture fx;
    try {
      fx.field(k.field).read(*fx.c, json::parse(k.in), fx.ctx);
      ADD_FAILURE() << "no error";
    } catch (const hr::FieldError& e) {
      // Items count from zero: in [1, "x"] the number passes and the string is reported as item 1.
      // A value that is no list at all gets a fault without an item prefix.
      EXPECT_EQ(e.fault, k.fault);
    }
  }
}

// The in-place reader sees the live member, and only as the type the field holds.
TEST(FieldCodecs, ValueInReadsTheMemberOfItsOwnTypeOnly) {
  Fixture f;
  f.c->flag = true;
  f.c->i = 7;
  const bool* flag = f.field("flag").value_in<bool>(*f.c);
  ASSERT_NE(flag, nullptr);
  // Equal addresses prove that the pointer leads to the member itself and not to a copy.
  EXPECT_EQ(flag, &f.c->flag);
  EXPECT_EQ(f.field("i").value_in<int>(*f.c), &f.c->i);
  EXPECT_EQ(f.field("i").value_in<bool>(*f.c), nullptr);
  // The element type does not count as a match: a list of bools is not a bool.
  EXPECT_EQ(f.field("flags").value_in<bool>(*f.c), nullptr);
  EXPECT_EQ(f.c->type().name_id(), hr::intern("AllTypes"));
}

}  // namespace
