// Interned names: one id per text, compares by id or by text, and the text kept for traces.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/names.h"

namespace {

TEST(Names, SameTextSameIdAndTextCompares) {
  const hr::Name walk("walk");
  const std::string built = std::string("wa") + "lk";
  EXPECT_EQ(hr::Name(built).id(), walk.id());
  EXPECT_EQ(walk, hr::Name(std::string_view(built)));
  EXPECT_NE(walk, hr::Name("walk0"));
  EXPECT_EQ(walk.id(), hr::intern("walk"));
  EXPECT_EQ(walk.str(), "walk");

  // Against text the whole text counts, not a prefix or a longer buffer.
  EXPECT_TRUE(walk == "walk");
  EXPECT_FALSE(walk == "wal");
  EXPECT_FALSE(walk == "walk0");
  char buffer[16] = "walk";
  EXPECT_TRUE(walk == buffer);
  EXPECT_TRUE(walk == std::string_view("walk"));
  EXPECT_TRUE(std::string_view("walk") == walk);
  EXPECT_TRUE(walk != std::string("stand"));

  std::ostringstream out;
  out << walk;
  EXPECT_EQ(out.str(), "walk");
}

TEST(Names, EmptyAssignAndClear) {
  hr::Name n;
  EXPECT_TRUE(n.empty());
  EXPECT_EQ(n, "");
  EXPECT_EQ(n, hr::Name(""));
  EXPECT_EQ(n.id(), hr::intern(""));

  n = "attack";
  EXPECT_EQ(n, hr::Name("attack"));
  n = "attack";  // the same text again keeps the name
  EXPECT_EQ(n.str(), "attack");
  n = std::string("stand");
  EXPECT_EQ(n, "stand");
  n.clear();
  EXPECT_TRUE(n.empty());
  EXPECT_EQ(n.str(), "");
  EXPECT_EQ(hr::name_of(n.id()), "");
}

}  // namespace
