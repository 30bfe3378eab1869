// The local advertising stand-in: every request recorded, rewards granted once, never inline.
#include <gtest/gtest.h>

#include "platform/ads.h"
#include "support/game_fixture.h"

namespace hr::test {
namespace {

TEST(Ads, RequestsAreRecordedAndRewardsGrantedOnceOnTheMainLoop) {
  GameFixture f;
  auto& ads = static_cast<LocalAdBridge&>(f.engine.ads());
  ads.request(AdKind::Native, "暂停");
  int granted = 0;
  ads.request_rewarded("阳光框", [&] { granted += 350; });
  EXPECT_EQ(granted, 0);  // not inside the request
  f.frames(1);
  EXPECT_EQ(granted, 350);
  f.frames(10);
  EXPECT_EQ(granted, 350);  // exactly once
  EXPECT_EQ(ads.requests(), (std::vector<std::string>{"native:暂停", "rewarded:阳光框"}));
}

}  // namespace
}  // namespace hr::test
