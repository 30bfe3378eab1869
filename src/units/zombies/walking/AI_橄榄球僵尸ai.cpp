// The rugby zombie.
#include "units/zombies/walking/AI_橄榄球僵尸ai.h"

namespace {

// The whole arm goes at once: the upper arm shows its stump, forearm and hand vanish.
constexpr AI_普通僵尸ai::槽位设置 k胳膊[] = {
    {"右胳膊", 1, "death0"}, {"右小胳膊", -1, "null"}, {"右手", -1, "null"}};

}  // namespace

void AI_橄榄球僵尸ai::reflect(hr::TypeBuilder<AI_橄榄球僵尸ai>& b) {
  HR_FIELD(b, 掉落物_头盔);
  HR_FIELD(b, 音效_头盔);
}

AI_橄榄球僵尸ai::AI_橄榄球僵尸ai() {
  防具 = {"头盔", 2.9f};
  肢体.胳膊 = k胳膊;
  肢体.胳膊高度 = 0.9f;
  肢体.头部高度 = 2.4f;
  肢体.流血速率 = 60;  // the big body bleeds out twice as fast
}
