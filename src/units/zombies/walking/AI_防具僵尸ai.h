// The armoured zombie: the zombie template wearing one armour piece (a cone, a bucket, a helmet,
// a door, a paper) whose points the unit record absorbs. The piece shows its wear in three looks,
// falls when its points are gone or the head goes, and answers hits on it. Every armoured kind
// derives from this class and names its own piece, debris and clips.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "units/zombies/walking/AI_普通僵尸ai.h"

class AI_防具僵尸ai : public AI_普通僵尸ai {
  HR_COMPONENT(AI_防具僵尸ai, AI_普通僵尸ai)
 public:
  static void reflect(hr::TypeBuilder<AI_防具僵尸ai>& b);

  AI_防具僵尸ai();

  // The damage message, after the unit record has taken the hit (it comes first on the object):
  // 事件_受击 with a view of it.
  void 事件响应_伤害(const hr::Value& 消息);

 protected:
  // The armour piece, as data: a kind sets these in its constructor.
  struct 防具参数 {
    std::string_view 槽位 = "路障";  // armature slot; display 0 intact, 1 worn, 2 badly worn
    float 掉落高度 = 2.4f;           // debris height factor
  };

  // The armour stages before the limb stages: 0 -> 1 at 66 % of the maximum, 1 -> 2 at 33 %,
  // 2 -> 3 at 0, each test on the values as they stand, so one frame can pass several.
  void 行动_防具阶段() override;
  // A lost head empties the armour (on a restored unit too): the piece falls next frame.
  void 事件_断头() override;
  // Stage 3 reached: the slot is already hidden. Default: the limb clip (on a restored unit too)
  // and, unless restored, the armour debris at 防具.掉落高度.
  virtual void 行动_防具脱落();
  // The armour debris template and the hit clips of this kind's piece. Default: none.
  virtual hr::ObjectHandle 防具_掉落物() const { return {}; }
  virtual const std::vector<std::string>& 防具_音效() const;
  // A hit has landed. Default: the armour clank of 判断_防具受击.
  virtual void 事件_受击(const 伤害消息& 消息);
  // Whether a hit clanks on the piece. Default: a melee, straight or lobbed shot while the
  // armour holds; bites, special ammunition and blasts make no sound.
  virtual bool 判断_防具受击(const 伤害消息& 消息) const;

  防具参数 防具;
};
