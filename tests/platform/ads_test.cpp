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

TEST(Ads, ARewardIsGrantedOncePerSceneLoadAndPlaceButEveryRequestIsLogged) {
  GameFixture f;
  f.load("场景_测试_草坪");
  auto& ads = static_cast<LocalAdBridge&>(f.engine.ads());
  int sun = 0, cards = 0;
  const auto ask = [&] {
    ads.request_rewarded("AddSun", [&] { sun += 350; });
    ads.request_rewarded("强力植物", [&] { ++cards; });
    f.frames(1);
  };
  ask();
  ask();
  EXPECT_EQ(sun, 350);
  EXPECT_EQ(cards, 1);
  f.load("场景_测试_草坪");  // a restart is a new battle
  ask();
  EXPECT_EQ(sun, 700);
  EXPECT_EQ(cards, 2);
  EXPECT_EQ(ads.requests().size(), 6u);
}

}  // namespace
}  // namespace hr::test
